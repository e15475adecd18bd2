// Start-up sequence: options, data pack, chooser, window and assets (load.cpp), the
// music, the clock aligned, the frame loop, exit.
#include "demo/app/startup.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "base/sys.h"
#include "base/sys_file.h"
#include "demo/authoring/reload.h"
#include "demo/capture/capture.h"
#include "demo/core/loading.h"
#include "demo/core/options.h"
#include "demo/playback/avsync.h"
#include "demo/playback/controls.h"
#include "demo/playback/frameloop.h"
#include "demo/playback/timeline.h"
#include "demo/shell/chooser.h"
#include "demo/shell/settings.h"
#include "demo/shell/window.h"
#include "demo/visuals/fx.h"
#include "demo/visuals/fxvariant.h"
#include "demo/visuals/overlay.h"
#include "texture/tx.h"
#include "texture/txm.h"
#include "wm/gl.h"
#include "wm/wm.h"

namespace {
[[noreturn]] void endProgram(int code)
{
    DemoExit(code); // at once: the subsystem shutdown does not run on these paths
}

// ---- data pack ----------------------------------------------------------------------------

// Why the pack beside the program cannot serve the demo, or "" when it can.
std::string packFault(const std::string& path)
{
    const std::string head = "Unable to read the data pack " + path + ": ";
    const DemoPathInfo info = DemoProbePath(path);
    if (info.missing)
        return "Unable to find the data pack: " + path + " does not exist.";
    if (!info.why.empty() && !info.file && !info.folder)
        return head + info.why + ".";
    if (!info.file && !info.folder)
        return head + "neither a file nor a directory.";
    if (!info.readable)
        return head + info.why + ".";
    if (SYS_FilePackOpen(path.c_str()) != 0)
        return info.folder ? head + "the directory cannot be listed."
                           : head + "not a pack archive, or a damaged one (" + SYS_FilePackLastFault() + ").";
    // A directory serves as a pack when it holds the demo's files.
    if (info.folder && SYS_FileExist("loadingbar.ife") != 0)
        return head + "a directory without the demo's files.";
    return "";
}

// Every asset comes from the pack: without it the first asset load would fail with a
// message that names the asset instead of what is missing.
void mountDataPack()
{
    const std::string data = DemoDataDir();
    if (!data.empty()) {
        const std::string fault = ReloadFolderFault(data);
        if (!fault.empty())
            SYS_ErrorBox(fault.c_str());
        return;
    }
    char* pack = SYS_PathGet(SYS_PATH_SYSTEM_DIR, "ombrel.dat");
    if (!pack)
        SYS_ErrorBox("Unable to find the data pack ombrel.dat: out of memory.");
    const std::string path = pack;
    SYS_MemFree(&pack);
    const std::string fault = packFault(path);
    if (!fault.empty())
        SYS_ErrorBox(fault.c_str());
}

} // namespace

int DemoMain(int argc, char** argv)
{
    const int check = DemoCheckOptions(argc, argv);
    if (check >= 0)
        return check;

    {
        std::error_code ec;
        const std::u8string here = std::filesystem::current_path(ec).u8string();
        const size_t n = ec || here.size() >= sizeof demoOptions().demoLaunchDir ? 0 : here.size();
        std::memcpy(demoOptions().demoLaunchDir, here.data(), n);
        demoOptions().demoLaunchDir[n] = 0;
    }
    // Enter the program directory before the log opens, so that "debug.log" (banner
    // included) lands beside the program, where the start-up moves afterwards anyway.
    char* programDir = SYS_PathGet(SYS_PATH_SYSTEM_DIR, "");
    if (programDir) {
        std::error_code ec; // the start-up's own change of directory reports a failure
        const std::string dir = programDir;
        std::filesystem::current_path(DemoSystemPath(dir), ec);
    }
    SYS_MemFree(&programDir);
    SYS_AppStartup(argc, argv);
    // Module initialisation: the window manager, GL, GLU and texture loader take their
    // slots of the start-up registry.
    wmRegisterModules();
    txRegisterModule();

    demoScreen().demoFullscreen = 1;
    demoScreen().demoWidth = 1024;
    demoScreen().demoHeight = 576;
    SYS_RunInits();

    mountDataPack();
    ReloadInstall();

    demoOptions().demoDebug = SYS_CfgGet("debug", SYS_CFG_BOOL) != 0;
    demoOptions().fastPath = SYS_CfgGet("no-fastpath", SYS_CFG_BOOL) == 0;
    if (demoOptions().demoDebug)
        demoScreen().demoFullscreen = SYS_CfgGet("fs", SYS_CFG_BOOL) != 0;

    if (SYS_CfgGet("capture", SYS_CFG_BOOL))
        return CaptureMain();

    const intptr_t avlog = SYS_CfgGet("avlog", SYS_CFG_STRING);
    if (avlog > 0 && !AvSyncOpenLog(reinterpret_cast<const char*>(avlog))) {
        std::fprintf(stderr, "ombrel: cannot write the sync log %s: %s\n", reinterpret_cast<const char*>(avlog),
                     std::strerror(errno));
        endProgram(1);
    }
    AvSyncEnable(SYS_CfgGet("avsync", SYS_CFG_BOOL) != 0);

    if (demoScreen().demoFullscreen && !demoOptions().demoDebug) {
        ChooserLoadSettings();
        ChooseDisplayMode();
        ChooserStoreSettings();
        demoScreen().demoWidth = chooserChoice().chosenWidth;
        demoScreen().demoHeight = chooserChoice().chosenHeight;
        demoScreen().demoFullscreen = chooserChoice().chosenScreen != SCREEN_WINDOW;
        demoScreen().demoDesktopSize = chooserChoice().chosenScreen == SCREEN_DESKTOP;
        demoScreen().demoVsync = chooserChoice().chosenVsync;
        demoScreen().demoDisplay = chooserChoice().chosenDisplay;
    } else if (demoScreen().demoFullscreen) {
        demoScreen().demoWidth = 1440;
        demoScreen().demoHeight = 900;
    }
    const std::string display =
        demoScreen().demoDisplay > 0 ? " on display " + std::to_string(demoScreen().demoDisplay + 1) : "";
    SYS_LOG(2, "[ombrl]", "screen %dx%d%s%s%s\n", demoScreen().demoWidth, demoScreen().demoHeight,
            demoScreen().demoFullscreen ? " full screen" : "",
            demoScreen().demoDesktopSize ? " at the desktop's size" : "", display.c_str());
    ControlsSetup(demoOptions().demoDebug || SYS_CfgGet("controls", SYS_CFG_BOOL),
                  SYS_CfgGet("loop", SYS_CFG_BOOL) != 0);
    DemoSetKeyHandler(ControlsKey);

    DemoLoad();

    const int32_t start = static_cast<int32_t>(SYS_CfgGet("start", SYS_CFG_INT));
    if (FSS_Init(515) != 0)
        endProgram(1);
    demoAssets().demoMusic = FSS_NewMusic(0, "v01.ogg", 0);
    if (!demoAssets().demoMusic)
        SYS_ErrorBox("Unable to load music.");
    // The seek is asked for first, so that the player's prefill already starts there.
    if (start > 0)
        FSS_SeekMusicTime(demoAssets().demoMusic, start * 1000);
    FSS_PlayMusic(demoAssets().demoMusic);
    const bool airtunes = SYS_CfgGet("airtunes", SYS_CFG_BOOL) != 0;
    if (airtunes)
        SYS_Sleep(2000);
    SYS_TimerReset();
    demoClock().clockBase = SYS_TimerGet();
    if (start > 0) {
        SYS_TimerSetAdjust(-start * 1000);
        demoClock().clockBase = 0;
    }
    // A remote speaker's delay is what the airtunes wait stands for: no alignment then.
    if (!airtunes)
        AvSyncAlign(start > 0 ? static_cast<uint32_t>(start) * 1000u : 0u);
    demoClock().now = 0;
    demoScreen().viewHeight = LetterboxHeight(DemoDrawableWidth());

    RunFrameLoop();

    SYS_LOG(2, "[ombrl]", "demo ended at %u ms\n", demoClock().now);
    FSS_StopMusic(demoAssets().demoMusic);
    CloseDemoWindow();
    endProgram(0);
}
