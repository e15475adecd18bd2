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

// Every file the demo opens besides the picture stream (in the order a data folder's
// check names what it lacks): the loading, the live reload (what it reloads, what a data folder must hold) and
// the bench's start-up reference all read this one table, so a new asset is listed here.
enum DemoAssetKind { DEMO_ASSET_ANIM, DEMO_ASSET_SHADER, DEMO_ASSET_IMAGE, DEMO_ASSET_MUSIC };
struct DemoAssetFile {
    const char* name; // path in the pack or the data folder
    DemoAssetKind kind;
    ifeAnim DemoAssets::*anim; // animations: where DemoAssets keeps it; else null
};
extern const DemoAssetFile demoAssetFiles[];
extern const int demoAssetFileCount;
// Where the animation `name` of the table is kept, or null when it is not one.
ifeAnim* DemoAssetAnim(const char* name);
// Loads the animation `name` of the table into its place. An animation already loaded
// is kept (the loading's steps name some twice); a name the table lacks is refused.
void DemoLoadAnim(const char* name);
// How many times the animation `name` was read from its file by DemoLoadAnim.
int DemoAssetLoads(const char* name);
