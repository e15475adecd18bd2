// Start-up sequence and loading: options, data pack, chooser, window, every asset with
// the loading bar drawn after each, the music, the clock aligned, the frame loop, exit.
#include "demo/startup.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/file-internal.h"
#include "base/sys.h"
#include "demo/avsync.h"
#include "demo/capture.h"
#include "demo/chooser.h"
#include "demo/controls.h"
#include "demo/fx.h"
#include "demo/fxvariant.h"
#include "demo/loading.h"
#include "demo/overlay.h"
#include "demo/reload.h"
#include "demo/settings.h"
#include "demo/timeline.h"
#include "demo/window.h"
#include "texture/tx.h"
#include "texture/txm.h"
#include "wm/gl.h"
#include "wm/wm.h"

// Runs the whole program from command line to exit. DemoMain checks the arguments against the
// option table, mounts the data, settles the screen mode, opens the window, loads the assets,
// starts the music and enters the frame loop. During loading, LoadingStep reaches DemoLoadingStep
// through a hook, which moves the bar and handles messages, so a long load can still be ended. The
// order is fixed: GL calls need the window, asset loads need the mounted data, and the clock is
// set only when loading is over.
int32_t demoDebug = 0;
// Steps finished so far; DemoLoadingStep raises it and derives the bar's position from it.
int32_t loadingSteps = 0;
// Null until DemoMain has loaded the assets, so code that runs during loading must allow for that.
FSS_Music_t* demoMusic = nullptr;
// Must start zeroed: the first loading step draws this animation before its file has been loaded.
ifeAnim loadingBarAnim{};
ifeAnim backgroundAnim{};
ifeAnim creditsAnim{};
ifeAnim whiteFlashAnim{};
// Working directory at launch, taken before DemoMain moves to the program's directory; empty when
// it could not be read.
char demoLaunchDir[4096] = "";

namespace {
// Callers rely on this not returning: DemoOpenWindow goes straight on to GL calls after its
// failure check, and DemoMain ends with it instead of a return.
[[noreturn]] void endProgram(int code)
{
    DemoExit(code); // at once: the subsystem shutdown does not run on these paths
}

// ---- command line -----------------------------------------------------------------------

enum OptionValue { NO_VALUE, TEXT_VALUE, INT_VALUE, SIZE_VALUE };
// The value kind decides whether DemoCheckOptions consumes the next argument; the help text feeds
// DemoPrintHelp, which splits it at the first colon and space.
struct OptionInfo {
    const char* name;
    OptionValue value;
    const char* help; // for options with a value: "ARG: text"
};

// An option missing from this table is refused before start-up, so every name looked up later with
// SYS_CfgGet as a command-line option needs a row here.
const OptionInfo options[] = {
    {"debug", NO_VALUE, "debug mode: no chooser, a 1024x576 window at the top left"},
    {"fs", NO_VALUE, "with -debug: full screen at 1440x900"},
    {"start", INT_VALUE, "S: start S seconds into the demo (picture and music); 0 or less: from the start"},
    {"airtunes", NO_VALUE, "start the picture 2 s after the music (for delayed network audio)"},
    {"capture", TEXT_VALUE, "DIR: render every frame into DIR/frame_NNNNNN.png and DIR/audio.wav, no sound device;\n"
                            "                       a name ending in .mp4, .mkv or .webm: into that video through ffmpeg"},
    {"fps", INT_VALUE, "N: capture frames per second (default 60)"},
    {"size", SIZE_VALUE, "WxH: capture picture size (default 1280x720)"},
    {"frames", INT_VALUE, "N: capture at most N frames"},
    {"bench", NO_VALUE, "with -capture: time every frame instead of writing images and print the figures"},
    {"avlog", TEXT_VALUE, "FILE: each second of the demo write the picture time and the music heard (s) to FILE"},
    {"avsync", NO_VALUE, "hold the picture clock to the music heard (at most 0.5 % faster or slower)"},
    {"frame-log", TEXT_VALUE, "FILE: with -bench, write each frame's demo time and frame time (ms) to FILE"},
    {"controls", NO_VALUE, "playback keys (also on with -debug): Space pause, Left/Right 5 s, PgUp/PgDn part, L loop part, I status line"},
    {"loop", NO_VALUE, "play the whole production again and again"},
    {"no-fastpath", NO_VALUE, "draw every layer through the one general effect program (the reference picture)"},
    {"data", TEXT_VALUE, "DIR: run from the folder DIR, laid out like the pack, instead of ombrel.dat"},
    {"watch", NO_VALUE, "with -data: reload shaders, animations and textures saved into DIR while playing"},
    {"v", NO_VALUE, "log to the file debug.log beside the program"},
    {"c", NO_VALUE, "log to the file and to the console"},
    {"debug-ts", NO_VALUE, "time stamps in the log"},
    {"debug-log", TEXT_VALUE, "FILE: log file name instead of debug.log"},
    {"debug-append", NO_VALUE, "keep the old log and append to it"},
    {"debug-all", NO_VALUE, "write the detail lines (severity 0) too"},
    {"debug-base", NO_VALUE, "detail lines of the base library"},
    {"debug-file", NO_VALUE, "detail lines of the file layer"},
    {"debug-dl", NO_VALUE, "detail lines of the module loader"},
    {"debug-info", NO_VALUE, "detail lines of the system detection"},
    {"debug-cpu", NO_VALUE, "detail lines of the processor detection"},
    {"debug-xml", NO_VALUE, "detail lines of the XML reader"},
    {"debug-dlsymbols", NO_VALUE, "log symbols the module loader does not find"},
    {"debug-memalloc", NO_VALUE, "log every tracked allocation"},
    {"debug-memleak", NO_VALUE, "report unreleased tracked memory"},
    {"debug-dfree", NO_VALUE, "report double releases of tracked memory"},
    {"mf", TEXT_VALUE, "FILE: file of the unreleased-memory report"},
    {"disable-mmx", NO_VALUE, "treat the processor as without MMX"},
    {"disable-mmxext", NO_VALUE, "... without extended MMX"},
    {"disable-3dnow", NO_VALUE, "... without 3DNow!"},
    {"disable-3dnowext", NO_VALUE, "... without extended 3DNow!"},
    {"disable-sse", NO_VALUE, "... without SSE"},
    {"disable-sse2", NO_VALUE, "... without SSE2"},
    {"disable-sse3", NO_VALUE, "... without SSE3"},
    {"debug-tl", NO_VALUE, "detail lines of the texture loader"},
    {"disable-dxt1", NO_VALUE, "do not use DXT1 compressed textures"},
    {"disable-dxt3", NO_VALUE, "do not use DXT3 compressed textures"},
    {"disable-dxt5", NO_VALUE, "do not use DXT5 compressed textures"},
};

// Compares the whole name in any case. The caller strips just one prefix character, so "--debug"
// is looked up as "-debug" and not found.
const OptionInfo* findOption(const char* name)
{
    for (const OptionInfo& o : options)
        if (strcasecmp(o.name, name) == 0)
            return &o;
    return nullptr;
}

bool isInteger(const char* text, long min, long max)
{
    // Without this test an empty text would pass as 0, since strtol would stop at once on the
    // terminator.
    if (!*text)
        return false;
    // strtol reports overflow only through errno and does not clear it on success, so an old error
    // would otherwise reject a good number.
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    // The end test refuses trailing text: "12a" stops at the "a", and "abc" stops at its first
    // character.
    return errno == 0 && *end == 0 && v >= min && v <= max;
}

bool isHelp(const char* a)
{
    return !strcmp(a, "--help") || !strcasecmp(a, "-help") || !strcmp(a, "-h") || !strcmp(a, "-?") ||
           !strcmp(a, "/?") || !strcasecmp(a, "/help");
}

// ---- data pack ----------------------------------------------------------------------------

// Why the pack beside the program cannot serve the demo, or "" when it can.
std::string packFault(const std::string& path)
{
    // Each fault is tested in turn from the cheapest to the most specific, so the message names
    // the first real cause.
    const std::string head = "Unable to read the data pack " + path + ": ";
    struct stat st{};
    if (stat(path.c_str(), &st) != 0)
        return errno == ENOENT ? "Unable to find the data pack: " + path + " does not exist."
                               : head + std::strerror(errno) + ".";
    // Sockets, pipes and devices are turned away before anything tries to open them.
    if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
        return head + "neither a file nor a directory.";
    // A directory needs search permission as well: read permission alone lists the names but does
    // not let the files inside be opened.
    if (access(path.c_str(), R_OK | (S_ISDIR(st.st_mode) ? X_OK : 0)) != 0)
        return head + std::strerror(errno) + ".";
    // Zero means success. This call is also the mount itself: when the function returns "", the
    // pack stays open and mountDataPack has nothing more to do.
    if (SYS_FilePackOpen(path.c_str()) != 0)
        return S_ISDIR(st.st_mode) ? head + "the directory cannot be listed."
                                   : head + "not a pack archive, or a damaged one (" + sysFilePackLastFault() + ").";
    // A directory serves as a pack when it holds the demo's files.
    if (S_ISDIR(st.st_mode) && SYS_FileExist("loadingbar.ife") != 0)
        return head + "a directory without the demo's files.";
    return "";
}

// Every asset comes from the pack: without it the first asset load would fail with a
// message that names the asset instead of what is missing.
void mountDataPack()
{
    // A folder given with -data replaces the pack entirely; ombrel.dat is then not even looked
    // for.
    const std::string data = ReloadDataDir();
    if (!data.empty()) {
        const std::string fault = ReloadFolderFault(data);
        if (!fault.empty())
            SYS_ErrorBox(fault.c_str());
        return;
    }
    char* pack = SYS_PathGet(SYS_PATH_SYSTEM_DIR, "ombrel.dat");
    // This must not return when pack is null, because the next statement builds a string from it.
    if (!pack)
        SYS_ErrorBox("Unable to find the data pack ombrel.dat: out of memory.");
    const std::string path = pack;
    // The path has been copied into a string by now, so the buffer can be released before the
    // checks use it.
    SYS_MemFree(&pack);
    const std::string fault = packFault(path);
    if (!fault.empty())
        SYS_ErrorBox(fault.c_str());
}

// ---- loading ------------------------------------------------------------------------------

void loadAnim(ifeAnim* anim, const char* name)
{
    // The step follows the load, so the bar's own step already has its animation to draw. The step
    // may end the program if the viewer quits.
    ifeLoad(anim, name, "");
    LoadingStep();
}
} // namespace

// Accepts exactly WxH with both sides from 16 to 8192 and leaves the outputs untouched on failure.
// DemoCheckOptions uses it only to validate.
bool CaptureParseSize(const char* text, int32_t* width, int32_t* height)
{
    int w = 0, h = 0, used = 0;
    // %n stores the characters read without counting towards the result, hence 2. For "1280x720p"
    // used is 8 and text[8] is "p", so it is refused. The second test runs only when both numbers
    // were read.
    if (std::sscanf(text, "%dx%d%n", &w, &h, &used) != 2 || text[used] != 0)
        return false;
    if (w < 16 || h < 16 || w > 8192 || h > 8192)
        return false;
    *width = w;
    *height = h;
    return true;
}

void DemoPrintHelp(void)
{
    std::printf("Usage: ombrel [options]\n"
                "       ombrel -capture DIR|FILE.mp4|FILE.mkv|FILE.webm [-fps N] [-size WxH] [-start S] [-frames N] [-bench]\n\n"
                "Plays the demo from the data pack ombrel.dat beside the program (or the folder of\n"
                "-data). Without -debug a small window first offers the display mode (Enter or [run]\n"
                "starts, Escape or [exit] leaves), full screen, full screen at the desktop's size or a\n"
                "window, vertical sync and the display; with \"remember\" ticked the choice is stored\n"
                "in $XDG_CONFIG_HOME/ombrel/settings.conf (~/.config/ombrel/ when XDG_CONFIG_HOME is\n"
                "unset) and preselected at the next start. Escape ends the demo at any time.\n"
                "Options begin with \"-\" or \"/\", any case:\n\n");
    for (const OptionInfo& o : options) {
        char head[64];
        const char* help = o.help;
        // Options without a value are not searched, since their text may hold a colon of its own,
        // as "debug mode: no chooser" does.
        const char* colon = o.value == NO_VALUE ? nullptr : std::strstr(help, ": ");
        if (colon) {
            // For "N: capture at most N frames" the colon is at offset 1, giving the head "-frames
            // N"; the text then resumes two characters further on.
            std::snprintf(head, sizeof head, "-%s %.*s", o.name, static_cast<int>(colon - help), help);
            help = colon + 2;
        } else {
            std::snprintf(head, sizeof head, "-%s", o.name);
        }
        // The help column begins after 2 + 20 + 1 = 23 characters; a head longer than 20 pushes
        // its text to the right.
        std::printf("  %-20s %s\n", head, help);
    }
    std::printf("  %-20s %s\n", "-h, --help", "this text");
    std::printf("\nExit codes: 0 the demo ran out or Escape was pressed (also [exit] in the chooser);\n"
                "1 a failure, Escape during loading, the chooser closed, or a bad command line.\n");
}

// Returns an exit status when the program should stop (0 after the help, 1 for a bad line) and -1
// to go on. It stores no values; it only refuses bad input before any log, window or pack is
// opened.
int DemoCheckOptions(int argc, char** argv)
{
    bool data = false, watch = false;
    for (int i = 1; i < argc; i++) {
        const char* a = argv[i];
        // Tested before the table, which has no help entry. The scan goes left to right, so an
        // earlier mistake is reported instead of the help.
        if (isHelp(a)) {
            DemoPrintHelp();
            return 0;
        }
        if (a[0] != '-' && a[0] != '/') {
            std::fprintf(stderr, "ombrel: unexpected argument '%s' (see ombrel --help)\n", a);
            return 1;
        }
        const OptionInfo* o = findOption(a + 1);
        if (!o) {
            std::fprintf(stderr, "ombrel: unknown option '%s' (see ombrel --help)\n", a);
            return 1;
        }
        // Both flags are collected over the whole line and compared after the loop, so -watch may
        // come before -data.
        watch = watch || !strcasecmp(o->name, "watch");
        data = data || !strcasecmp(o->name, "data");
        if (o->value == NO_VALUE)
            continue;
        if (i + 1 >= argc) {
            if (!strcasecmp(o->name, "start"))
                continue; // a bare "start" at the end has no effect
            std::fprintf(stderr, "ombrel: option '%s' needs a value (see ombrel --help)\n", a);
            return 1;
        }
        // The next argument is taken whatever it begins with, which is what lets "-start -5" work.
        const char* v = argv[++i];
        // DemoMain multiplies the seconds by 1000 in 32 bits: 2147483 gives 2147483000, still
        // below the limit of 2147483647, while one second more would overflow.
        if (!strcasecmp(o->name, "start") && !isInteger(v, -2147483, 2147483)) {
            std::fprintf(stderr, "ombrel: the start time must be a whole number of seconds, not '%s'\n", v);
            return 1;
        }
        if ((!strcasecmp(o->name, "fps")) && !isInteger(v, 1, 1000)) {
            std::fprintf(stderr, "ombrel: -fps needs a number of frames per second from 1 to 1000, not '%s'\n", v);
            return 1;
        }
        if ((!strcasecmp(o->name, "frames")) && !isInteger(v, 1, 100000000)) {
            std::fprintf(stderr, "ombrel: -frames needs a positive number, not '%s'\n", v);
            return 1;
        }
        int32_t w, h;
        if (o->value == SIZE_VALUE && !CaptureParseSize(v, &w, &h)) {
            std::fprintf(stderr, "ombrel: -size needs WIDTHxHEIGHT from 16x16 to 8192x8192, not '%s'\n", v);
            return 1;
        }
        if ((!strcasecmp(o->name, "avlog") || !strcasecmp(o->name, "frame-log")) && !*v) {
            std::fprintf(stderr, "ombrel: %s needs a file name\n", a);
            return 1;
        }
        if (!strcasecmp(o->name, "capture") && !*v) {
            std::fprintf(stderr, "ombrel: -capture needs a directory\n");
            return 1;
        }
        if (!strcasecmp(o->name, "data") && !*v) {
            std::fprintf(stderr, "ombrel: -data needs a directory\n");
            return 1;
        }
    }
    if (watch && !data) {
        std::fprintf(stderr, "ombrel: -watch needs -data DIR (a pack archive cannot change while playing)\n");
        return 1;
    }
    return -1;
}

// Counts every step but draws only some of them; whichever way it goes, the waiting messages are
// handled and a set quit flag ends the program with status 1.
void DemoLoadingStep(void)
{
    loadingSteps++;
    SYS_LOG(2, "[ombrl]", "loading step %d\n", loadingSteps);
    // Done at each step because the messages handled by the previous one may have changed the
    // drawable's size.
    SetLetterboxViewport();
    // The bar's backdrop covers the whole frame, so a drawing that would be replaced
    // before the display could show it is left out: the bar is drawn and presented at
    // most once per refresh (a swap with the retrace wait would stall every step for
    // up to a refresh), while the messages are handled at every step.
    using Clock = std::chrono::steady_clock;
    static Clock::time_point lastShown;
    const Clock::time_point t = Clock::now();
    // The limit is 16666 microseconds. With steps at 0, 10 and 20 ms the first draws, the second
    // only polls and the third draws. The first step is let through by its number, as lastShown
    // holds no real time yet.
    if (loadingSteps > 1 && t - lastShown < std::chrono::microseconds(1000000 / 60)) {
        if (PollMessages())
            endProgram(1);
        return;
    }
    // Set only by steps that draw; if skipped steps moved it too, a run of quick steps would never
    // show the bar.
    lastShown = t;
    // Positions past 999 (more than 23 steps) are passed on as they are.
    const long double position = static_cast<long double>(loadingSteps) / 23.0L * 999.0L;
    ifeDraw(&loadingBarAnim, static_cast<float>(position));
    if (PumpMessages())
        endProgram(1);
}

void DemoLoad(void)
{
    // The window comes first because loading creates textures and shaders, which need its GL
    // context.
    DemoOpenWindow();
    DemoLoadAssets();
}

void DemoOpenWindow(void)
{
    if (!CreateDemoWindow())
        endProgram(1);
    // Needs the current context, and must come before the swap-interval pointer is tested; that
    // pointer is null where the extension is absent.
    glInitExt();
    if (wglSwapIntervalEXT)
        wglSwapIntervalEXT(demoVsync ? 1 : 0);
    if (!demoVsync)
        SYS_LOG(2, "[ombrl]", "vertical sync off\n");
    glClearColor(0, 0, 0, 0);
    // Each pass presents a cleared buffer, so double or triple buffering shows no leftover
    // picture. The quit flag returned here is not read; the loading steps ask for it again.
    for (int i = 0; i < 3; i++) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        PumpMessages();
    }
}

void DemoLoadAssets(void)
{
    txSetParam(TX_PARAM_ORDER, TX_TYPE_RGB);
    txmInit();
    // Installed before the first load, so that loaders in other modules can report progress
    // through LoadingStep without knowing about the bar.
    LoadingSetHook(DemoLoadingStep);

    noiseTexture = fxLoadTexture("noise.png");
    LoadingStep(); // the bar is not loaded yet: draws nothing
    // Loaded ahead of the other animations so that their steps have a bar to show.
    loadAnim(&loadingBarAnim, "loadingbar.ife");
    loadAnim(&backgroundAnim, "background.ife");
    loadAnim(&creditsAnim, "credits.ife");
    loadAnim(&hBlurAnim, "h_blur.ife");
    loadAnim(&vBlurAnim, "v_blur.ife");
    loadAnim(&whiteFlashAnim, "whiteflash.ife");

    // Rescales normals to unit length after the transformation, so scaled models keep correct
    // lighting.
    glEnable(GL_NORMALIZE);
    glEnable(GL_TEXTURE_2D);
    glHint(GL_POLYGON_SMOOTH_HINT, GL_NICEST);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glHint(GL_POINT_SMOOTH_HINT, GL_NICEST);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);

    fxLoadShaders();
    LoadingStep();
    fxNoiseInit();
    fxScreenTexInit();
    fxBlurInit();
    fxBlackFadeLoad();
    fxOldTvLoad();

    TimelinePrepare(Timeline, TIMELINE_PARTS);
    PrepareDemoDrawing();
    // Compare this count with the 23 in DemoLoadingStep after changing the assets.
    SYS_LOG(2, "[ombrl]", "loading done: %d steps\n", loadingSteps);
    // Watching begins only when everything is loaded; DemoCheckOptions has already made sure that
    // -watch comes with -data.
    if (SYS_CfgGet("watch", SYS_CFG_BOOL))
        ReloadWatch(ReloadDataDir());
}

int DemoMain(int argc, char** argv)
{
    // Help and bad arguments end here, before the working directory changes or a log is opened.
    const int check = DemoCheckOptions(argc, argv);
    if (check >= 0)
        return check;

    // Saved now because the chdir below loses it. A path that does not fit the buffer counts as
    // unknown.
    if (!getcwd(demoLaunchDir, sizeof demoLaunchDir))
        demoLaunchDir[0] = 0;
    // Enter the program directory before the log opens, so that "debug.log" (banner
    // included) lands beside the program, where the start-up moves afterwards anyway.
    char exe[4096];
    // readlink writes no terminator, so one byte is kept back for it. If it fails, the working
    // directory stays as it was.
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n > 0) {
        exe[n] = 0;
        if (char* slash = std::strrchr(exe, '/')) {
            *slash = 0;
            // Cutting at the last slash turns "/opt/ombrel/ombrel" into "/opt/ombrel"; a program
            // in the root directory leaves "", which stands for "/".
            if (chdir(exe[0] ? exe : "/") != 0) {
                // The start-up's own change of directory reports the failure.
            }
        }
    }
    SYS_AppStartup(argc, argv);
    // Module initialisation: the window manager, GL, GLU and texture loader take their
    // slots of the start-up registry.
    wmRegisterModules();
    txRegisterModule();

    demoFullscreen = 1;
    demoWidth = 1024;
    demoHeight = 576;
    // Runs the registered modules, so both registrations must come before it.
    SYS_RunInits();

    // Placed ahead of the capture branch, which needs the assets as well.
    mountDataPack();

    demoDebug = SYS_CfgGet("debug", SYS_CFG_BOOL) != 0;
    fxFastPath = SYS_CfgGet("no-fastpath", SYS_CFG_BOOL) == 0;
    // Without -debug the full-screen default stands and leads to the chooser; -debug alone gives
    // the 1024x576 window, and -debug with -fs gives 1440x900.
    if (demoDebug)
        demoFullscreen = SYS_CfgGet("fs", SYS_CFG_BOOL) != 0;

    // Capture leaves here, so it goes through neither the chooser nor the sound start-up below.
    if (SYS_CfgGet("capture", SYS_CFG_BOOL))
        return CaptureMain();

    // The setting travels as an integer that holds a pointer; only a positive value is taken as a
    // file name.
    const intptr_t avlog = SYS_CfgGet("avlog", SYS_CFG_STRING);
    if (avlog > 0 && !AvSyncOpenLog(reinterpret_cast<const char*>(avlog))) {
        std::fprintf(stderr, "ombrel: cannot write the sync log %s: %s\n", reinterpret_cast<const char*>(avlog),
                     std::strerror(errno));
        endProgram(1);
    }
    AvSyncEnable(SYS_CfgGet("avsync", SYS_CFG_BOOL) != 0);

    if (demoFullscreen && !demoDebug) {
        SettingsBeforeChooser();
        ChooseDisplayMode();
        SettingsAfterChooser();
        demoWidth = chosenWidth;
        demoHeight = chosenHeight;
        // Three choices become two flags: a window clears both, the desktop's size sets both, and
        // a switched mode sets full screen alone.
        demoFullscreen = chosenScreen != SCREEN_WINDOW;
        demoDesktopSize = chosenScreen == SCREEN_DESKTOP;
        demoVsync = chosenVsync;
        demoDisplay = chosenDisplay;
    } else if (demoFullscreen) {
        demoWidth = 1440;
        demoHeight = 900;
    }
    // Displays count from 0 inside and from 1 in the log: display 1 is logged as 2, and the first
    // is not mentioned.
    const std::string display = demoDisplay > 0 ? " on display " + std::to_string(demoDisplay + 1) : "";
    SYS_LOG(2, "[ombrl]", "screen %dx%d%s%s%s\n", demoWidth, demoHeight, demoFullscreen ? " full screen" : "",
             demoDesktopSize ? " at the desktop's size" : "", display.c_str());
    ControlsSetup(demoDebug || SYS_CfgGet("controls", SYS_CFG_BOOL), SYS_CfgGet("loop", SYS_CFG_BOOL) != 0);

    DemoLoad();

    const int32_t start = static_cast<int32_t>(SYS_CfgGet("start", SYS_CFG_INT));
    if (FSS_Init(515) != 0)
        endProgram(1);
    demoMusic = FSS_NewMusic(0, "v01.ogg", 0);
    if (!demoMusic)
        SYS_ErrorBox("Unable to load music.");
    FSS_PlayMusic(demoMusic);
    // The music is already playing during this wait and the clock starts after it, which is what
    // puts the picture 2 s behind.
    if (SYS_CfgGet("airtunes", SYS_CFG_BOOL))
        SYS_Sleep(2000);
    // Reset after loading, so the time spent there does not count as demo time.
    SYS_TimerReset();
    clockBase = SYS_TimerGet();
    if (start > 0) {
        // For -start 30 the timer is adjusted by -30000 and the music sought to 30000 ms; with
        // clockBase at 0 both refer to the same demo time. Zero or a negative start skips this.
        SYS_TimerSetAdjust(-start * 1000);
        clockBase = 0;
        FSS_SeekMusicTime(demoMusic, start * 1000);
    }
    now = 0;
    // Taken from the drawable, not the requested size: a width of 1440 gives 810.
    viewHeight = LetterboxHeight(DemoDrawableWidth());

    RunFrameLoop();

    SYS_LOG(2, "[ombrl]", "demo ended at %u ms\n", now);
    FSS_StopMusic(demoMusic);
    // Closed by hand because endProgram skips the subsystem shutdown.
    CloseDemoWindow();
    endProgram(0);
}
