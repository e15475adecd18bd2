// The assets the main procedure loads itself (the parts load theirs), and the loading
// bar's count.
#pragma once

#include <cstdint>

#include "demo/ife.h"
#include "sound/fss.h"

extern int32_t loadingSteps; // LoadingStep calls so far
extern FSS_Music_t* demoMusic;
extern ifeAnim loadingBarAnim; // "loadingbar.ife"
extern ifeAnim backgroundAnim; // "background.ife" (loaded, not drawn)
extern ifeAnim creditsAnim;    // "credits.ife" (loaded, not drawn)
extern ifeAnim whiteFlashAnim; // "whiteflash.ife"
