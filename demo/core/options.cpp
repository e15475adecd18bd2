// The demo's command line: the options it knows, their check and the help text, and
// what the start-up learnt before the program moved to its own directory.
#include "demo/core/options.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "base/sys.h"

namespace {

// Option names match in any case, ASCII letters only (what the command line is made of).
int sameName(const char* a, const char* b)
{
    // Walks both names in step and returns the difference of the first bytes that differ, so 0
    // means equal. Only A to Z are folded; any other byte is compared as an unsigned value,
    // independent of the locale.
    for (;; ++a, ++b) {
        const int x = (*a >= 'A' && *a <= 'Z') ? *a - 'A' + 'a' : static_cast<unsigned char>(*a);
        const int y = (*b >= 'A' && *b <= 'Z') ? *b - 'A' + 'a' : static_cast<unsigned char>(*b);
        // When x equals y and is 0, both names have ended, so the loop cannot run past either end.
        // A name that is only a prefix does not match: "debug" against "debug-ts" compares 0 with
        // '-' and returns -45.
        if (x != y || x == 0)
            return x - y;
    }
}
// The single instance behind demoOptions(); DemoLaunchPath reads the launch directory from here,
// so that must be filled in before relative paths are resolved.
DemoOptions optionState;

// ---- command line -----------------------------------------------------------------------

enum OptionValue { NO_VALUE, TEXT_VALUE, INT_VALUE, SIZE_VALUE };
// The value kind drives two things: whether DemoCheckOptions consumes the next argument, and
// whether DemoPrintHelp splits the help text at its first ": ".
struct OptionInfo {
    const char* name;
    OptionValue value;
    const char* help; // for options with a value: "ARG: text"
};

// The help lists the options in this order. Names stand without their leading "-" or "/", and must
// be unique in any case, because findOption returns the first match.
const OptionInfo options[] = {
    {"debug", NO_VALUE, "debug mode: no chooser, a 1024x576 window at the top left"},
    {"fs", NO_VALUE, "with -debug: full screen at 1440x900"},
    {"start", INT_VALUE, "S: start S seconds into the demo (picture and music); 0 or less: from the start"},
    {"airtunes", NO_VALUE, "start the picture 2 s after the music (for delayed network audio)"},
    {"capture", TEXT_VALUE,
     "DIR: render every frame into DIR/frame_NNNNNN.png and DIR/audio.wav, no sound device;\n"
     "                       a name ending in .mp4, .mkv or .webm: into that video through ffmpeg"},
    {"fps", INT_VALUE, "N: capture frames per second (default 60, 30 into an .mp4)"},
    {"size", SIZE_VALUE, "WxH: capture picture size (default 1280x720)"},
    {"frames", INT_VALUE, "N: capture at most N frames"},
    {"bench", NO_VALUE, "with -capture: time every frame instead of writing images and print the figures"},
    {"avlog", TEXT_VALUE, "FILE: each second of the demo write the picture time and the music heard (s) to FILE"},
    {"avsync", NO_VALUE, "hold the picture clock to the music heard (at most 0.5 % faster or slower)"},
    {"frame-log", TEXT_VALUE, "FILE: with -bench, write each frame's demo time and frame time (ms) to FILE"},
    {"controls", NO_VALUE,
     "playback keys (also on with -debug): Space pause, Left/Right 5 s, PgUp/PgDn part, L loop part, I status line"},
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

// Expects the name without its prefix character and returns a pointer into the static table, or
// null for an unknown name.
const OptionInfo* findOption(const char* name)
{
    for (const OptionInfo& o : options)
        if (sameName(o.name, name) == 0)
            return &o;
    return nullptr;
}

// Accepts a decimal number only if it fills the text to its end and lies within min and max, both
// included. Leading blanks and a sign pass, as strtol allows them.
bool isInteger(const char* text, long min, long max)
{
    // Without this test an empty text would pass as 0 wherever 0 is in range, since strtol
    // converts nothing and leaves `end` on the terminating zero.
    if (!*text)
        return false;
    // strtol sets errno on overflow but does not clear it on success, so an old error would
    // otherwise reject a good number.
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    // The test of *end refuses trailing characters: "30x" converts to 30 but stops at 'x'.
    return errno == 0 && *end == 0 && v >= min && v <= max;
}

// The word "help" with a single "-" or "/" matches in any case, while "--help", "-h", "-?" and
// "/?" must be typed exactly so.
bool isHelp(const char* a)
{
    return !strcmp(a, "--help") || !sameName(a, "-help") || !strcmp(a, "-h") || !strcmp(a, "-?") || !strcmp(a, "/?") ||
           !sameName(a, "/help");
}

} // namespace

DemoOptions& demoOptions(void)
{
    return optionState;
}

// Writes the results only on success; on failure both outputs keep what they held, so a caller
// must test the return value before using them.
bool DemoParseSize(const char* text, int32_t* width, int32_t* height)
{
    int w = 0, h = 0, used = 0;
    // %n stores how many characters were read and does not count towards the result, hence 2.
    // "640x480" gives used = 7, where the text ends; "640x480p" also gives 7 but finds 'p' there
    // and fails.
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
                "       ombrel -capture DIR|FILE.mp4|FILE.mkv|FILE.webm [-fps N] [-size WxH] [-start S] [-frames N] "
                "[-bench]\n\n"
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
        // Options without a value are never split, because their texts may contain ": "
        // themselves, as "debug mode: no chooser" does.
        const char* colon = o.value == NO_VALUE ? nullptr : std::strstr(help, ": ");
        if (colon) {
            // Moves the argument's name to the option: "WxH: capture picture size" prints as
            // "-size WxH" followed by the text after the colon and blank.
            std::snprintf(head, sizeof head, "-%s %.*s", o.name, static_cast<int>(colon - help), help);
            help = colon + 2;
        } else {
            std::snprintf(head, sizeof head, "-%s", o.name);
        }
        // Pads the head to 20 characters to align the texts; a longer head pushes its text to the
        // right. The second line of the "capture" text is indented by hand to suit this layout.
        std::printf("  %-20s %s\n", head, help);
    }
    std::printf("  %-20s %s\n", "-h, --help", "this text");
    std::printf("\nExit codes: 0 the demo ran out or Escape was pressed (also [exit] in the chooser);\n"
                "1 a failure, Escape during loading, the chooser closed, or a bad command line.\n");
}

// Only checks and stores no option. It stops at the first help request or error from the left, so
// "-bogus -h" reports the unknown option and returns 1.
int DemoCheckOptions(int argc, char** argv)
{
    // Remembered across the loop because -watch may stand before or after -data; the pair can be
    // judged only when every argument has been seen.
    bool data = false, watch = false;
    for (int i = 1; i < argc; i++) {
        const char* a = argv[i];
        // Must come before the table lookup, since the help spellings are not in the table and
        // would be reported as unknown options.
        if (isHelp(a)) {
            DemoPrintHelp();
            return 0;
        }
        // An empty argument ends up here too, as its first character is the terminating zero.
        if (a[0] != '-' && a[0] != '/') {
            std::fprintf(stderr, "ombrel: unexpected argument '%s' (see ombrel --help)\n", a);
            return 1;
        }
        // Skips exactly one prefix character, so "--debug" is looked up as "-debug" and is
        // unknown.
        const OptionInfo* o = findOption(a + 1);
        if (!o) {
            std::fprintf(stderr, "ombrel: unknown option '%s' (see ombrel --help)\n", a);
            return 1;
        }
        watch = watch || !sameName(o->name, "watch");
        data = data || !sameName(o->name, "data");
        if (o->value == NO_VALUE)
            continue;
        // Reached only for options that take a value: the option was the last argument.
        if (i + 1 >= argc) {
            if (!sameName(o->name, "start"))
                continue; // a bare "start" at the end has no effect
            std::fprintf(stderr, "ombrel: option '%s' needs a value (see ombrel --help)\n", a);
            return 1;
        }
        // Takes the next argument as the value whatever it looks like, and the loop then steps
        // over it. In "-capture -fps" the text "-fps" is the capture directory, not an option.
        const char* v = argv[++i];
        if (!sameName(o->name, "start") && !isInteger(v, -2147483, 2147483)) {
            std::fprintf(stderr, "ombrel: the start time must be a whole number of seconds, not '%s'\n", v);
            return 1;
        }
        if ((!sameName(o->name, "fps")) && !isInteger(v, 1, 1000)) {
            std::fprintf(stderr, "ombrel: -fps needs a number of frames per second from 1 to 1000, not '%s'\n", v);
            return 1;
        }
        if ((!sameName(o->name, "frames")) && !isInteger(v, 1, 100000000)) {
            std::fprintf(stderr, "ombrel: -frames needs a positive number, not '%s'\n", v);
            return 1;
        }
        int32_t w, h;
        // The parsed size is thrown away; the call serves only as a check, with the same limits
        // any other caller of DemoParseSize gets.
        if (o->value == SIZE_VALUE && !DemoParseSize(v, &w, &h)) {
            std::fprintf(stderr, "ombrel: -size needs WIDTHxHEIGHT from 16x16 to 8192x8192, not '%s'\n", v);
            return 1;
        }
        // A shell can pass an empty argument (""), which counts as present above and so needs its
        // own test.
        if ((!sameName(o->name, "avlog") || !sameName(o->name, "frame-log")) && !*v) {
            std::fprintf(stderr, "ombrel: %s needs a file name\n", a);
            return 1;
        }
        if (!sameName(o->name, "capture") && !*v) {
            std::fprintf(stderr, "ombrel: -capture needs a directory\n");
            return 1;
        }
        if (!sameName(o->name, "data") && !*v) {
            std::fprintf(stderr, "ombrel: -data needs a directory\n");
            return 1;
        }
    }
    if (watch && !data) {
        std::fprintf(stderr, "ombrel: -watch needs -data DIR (a pack archive cannot change while playing)\n");
        return 1;
    }
    // A value apart from the exit codes 0 and 1, so the caller can tell "go on" from "end now".
    return -1;
}

// Resolves by text alone, without touching the disk: started in /work, "out.mp4" becomes
// "/work/out.mp4".
std::string DemoLaunchPath(const std::string& path)
{
    // Empty and absolute paths pass unchanged, and so does a relative one while no launch
    // directory is recorded.
    if (!path.empty() && path[0] != '/' && optionState.demoLaunchDir[0])
        return std::string(optionState.demoLaunchDir) + "/" + path;
    return path;
}

std::string DemoDataDir(void)
{
    const intptr_t value = SYS_CfgGet("data", SYS_CFG_STRING); // the option store's own text
    // Zero or a negative value is taken as "no -data given"; only a positive one is used as a
    // pointer to text.
    if (value <= 0)
        return "";
    std::string dir = DemoLaunchPath(reinterpret_cast<const char*>(value));
    // Keeping at least one character preserves the root folder "/"; "/a//" becomes "/a".
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    return dir;
}

std::filesystem::path DemoSystemPath(const std::string& utf8)
{
    // A path built from char8_t text is read as UTF-8; from plain char it would be read in the
    // system's narrow encoding, which on Windows need not be UTF-8.
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

DemoPathInfo DemoProbePath(const std::string& path)
{
    namespace fs = std::filesystem;
    DemoPathInfo info;
    const fs::path name = DemoSystemPath(path);
    std::error_code ec;
    // The error_code form reports failures in `ec` instead of throwing. Links are followed, so a
    // link to nothing counts as missing.
    const fs::file_status st = fs::status(name, ec);
    if (ec || st.type() == fs::file_type::not_found) {
        // Other failures, such as a folder on the way that may not be searched, leave `missing`
        // false and are explained by `why` alone.
        info.missing = st.type() == fs::file_type::not_found || ec == std::errc::no_such_file_or_directory;
        // A status of not_found may come without an error code, so a fixed text stands in for the
        // message.
        info.why = ec ? ec.message() : "No such file or directory";
        return info;
    }
    // For something that is neither, such as a device, `file`, `folder` and `readable` all stay
    // false and `why` stays empty.
    info.file = st.type() == fs::file_type::regular;
    info.folder = st.type() == fs::file_type::directory;
    if (info.folder) {
        // Opening the listing is the actual test of access; the entries are not walked.
        fs::directory_iterator listing(name, ec);
        info.readable = !ec;
    } else if (info.file) {
        std::ifstream f(name, std::ios::binary);
        info.readable = f.is_open();
        // A stream does not say why opening failed, so the reason comes from errno, with EACCES as
        // the fallback when errno holds nothing.
        if (!info.readable)
            ec = std::error_code(errno ? errno : EACCES, std::generic_category());
    }
    if (ec)
        info.why = ec.message();
    return info;
}
