// The demo's assets: the animations and textures the loading, the parts and the overlays
// draw, the music, and the loading bar's count.
#pragma once

#include <cstdint>

#include "demo/visuals/ife.h"
#include "sound/fss.h"

struct DemoAssets {
    int32_t loadingSteps = 0; // LoadingStep calls so far
    FSS_Music_t* demoMusic = nullptr;
    // Loaded by the main procedure.
    ifeAnim loadingBarAnim{}; // "loadingbar.ife"
    ifeAnim backgroundAnim{}; // "background.ife" (loaded, not drawn)
    ifeAnim creditsAnim{};    // "credits.ife" (loaded, not drawn)
    ifeAnim whiteFlashAnim{}; // "whiteflash.ife"
    // The overlays'. The blur animations are also loaded by the main procedure.
    ifeAnim noiseAnim{};     // "noise.ife"
    ifeAnim oldTvAnim{};     // "oldtv.ife"
    ifeAnim blackFadeAnim{}; // "blackfade.ife"
    ifeAnim hBlurAnim{};     // "h_blur.ife"
    ifeAnim vBlurAnim{};     // "v_blur.ife"
    // The part scripts'.
    uint32_t roadTexture = 0; // "ZirAdav.jpg", loaded but not drawn
    ifeAnim titleAnim{};      // "title.ife"
    ifeAnim endAnim{};        // "end.ife"
    ifeAnim byeAnim{};        // "bye.ife"
    ifeAnim mainTitleAnim{};  // "OmbrelMain5.ife"
};
DemoAssets& demoAssets(void);
