// Loading-progress hook: LoadingStep forwards to whatever the main procedure installed.
#include "demo/core/loading.h"

namespace {
void (*loadingHook)(void) = nullptr;
}

void LoadingStep(void)
{
    if (loadingHook)
        loadingHook();
}

void LoadingSetHook(void (*hook)(void))
{
    loadingHook = hook;
}
