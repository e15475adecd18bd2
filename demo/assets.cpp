// The assets the main procedure loads itself, and the loading bar's count.
#include "demo/assets.h"

int32_t loadingSteps = 0;
FSS_Music_t* demoMusic = nullptr;
ifeAnim loadingBarAnim{};
ifeAnim backgroundAnim{};
ifeAnim creditsAnim{};
ifeAnim whiteFlashAnim{};
