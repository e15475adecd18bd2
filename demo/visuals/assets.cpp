// The demo's assets and the loading bar's count, in one place.
#include "demo/visuals/assets.h"

namespace {
DemoAssets assets;
} // namespace

DemoAssets& demoAssets(void)
{
    return assets;
}
