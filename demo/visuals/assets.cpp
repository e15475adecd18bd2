// The demo's assets and the loading bar's count, in one place, with the table of every
// file they come from.
#include "demo/visuals/assets.h"

#include <cstring>

#include "base/sys.h"

namespace {
// Ties each asset file to its kind and, for animations, to the member of this one object that
// holds it. Every lookup by name goes through findAsset, and the member pointer in the row found
// is applied to this object. DemoLoadAnim fills a member once and notes it in a counter array that
// runs parallel to the table.
DemoAssets assets;
} // namespace

const DemoAssetFile demoAssetFiles[] = {
    {"Shaders/shaders_lib.fs", DEMO_ASSET_SHADER, nullptr},
    {"Shaders/horizontal_distort.fs", DEMO_ASSET_SHADER, nullptr},
    {"Shaders/vertical_distort.fs", DEMO_ASSET_SHADER, nullptr},
    {"noise.png", DEMO_ASSET_IMAGE, nullptr},
    {"ZirAdav.jpg", DEMO_ASSET_IMAGE, nullptr},
    {"v01.ogg", DEMO_ASSET_MUSIC, nullptr},
    {"loadingbar.ife", DEMO_ASSET_ANIM, &DemoAssets::loadingBarAnim},
    {"background.ife", DEMO_ASSET_ANIM, &DemoAssets::backgroundAnim},
    {"credits.ife", DEMO_ASSET_ANIM, &DemoAssets::creditsAnim},
    {"whiteflash.ife", DEMO_ASSET_ANIM, &DemoAssets::whiteFlashAnim},
    {"noise.ife", DEMO_ASSET_ANIM, &DemoAssets::noiseAnim},
    {"oldtv.ife", DEMO_ASSET_ANIM, &DemoAssets::oldTvAnim},
    {"blackfade.ife", DEMO_ASSET_ANIM, &DemoAssets::blackFadeAnim},
    {"h_blur.ife", DEMO_ASSET_ANIM, &DemoAssets::hBlurAnim},
    {"v_blur.ife", DEMO_ASSET_ANIM, &DemoAssets::vBlurAnim},
    {"title.ife", DEMO_ASSET_ANIM, &DemoAssets::titleAnim},
    {"end.ife", DEMO_ASSET_ANIM, &DemoAssets::endAnim},
    {"bye.ife", DEMO_ASSET_ANIM, &DemoAssets::byeAnim},
    {"OmbrelMain5.ife", DEMO_ASSET_ANIM, &DemoAssets::mainTitleAnim},
};
const int demoAssetFileCount = static_cast<int>(sizeof demoAssetFiles / sizeof demoAssetFiles[0]);

namespace {
// One counter per table row, all zero at start; the size follows the table.
int loads[sizeof demoAssetFiles / sizeof demoAssetFiles[0]];

// The table's entry for `name`, or null.
const DemoAssetFile* findAsset(const char* name)
{
    for (const DemoAssetFile& f : demoAssetFiles)
        if (std::strcmp(f.name, name) == 0)
            return &f;
    return nullptr;
}
} // namespace

DemoAssets& demoAssets(void)
{
    return assets;
}

ifeAnim* DemoAssetAnim(const char* name)
{
    const DemoAssetFile* f = findAsset(name);
    // Shaders, images and music have no member pointer, so they give null just as unknown names
    // do.
    return f && f->anim ? &(assets.*(f->anim)) : nullptr;
}

void DemoLoadAnim(const char* name)
{
    const DemoAssetFile* f = findAsset(name);
    if (!f || !f->anim) {
        SYS_LOG(0, "[ombrl]", "%s is not an animation of the asset table: not loaded\n", name);
        return;
    }
    // f points into the table, so the difference is its row: "loadingbar.ife" is row 6.
    int& count = loads[f - demoAssetFiles];
    // A repeated request keeps the animation already loaded.
    if (count > 0)
        return;
    ifeLoad(&(assets.*(f->anim)), name, "");
    count++;
}

int DemoAssetLoads(const char* name)
{
    const DemoAssetFile* f = findAsset(name);
    // Only DemoLoadAnim raises counters, so other kinds of asset report 0.
    return f ? loads[f - demoAssetFiles] : 0;
}
