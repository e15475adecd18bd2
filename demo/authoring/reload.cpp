// Live reload: the -data folder watched through base (sys_watch.h), polled without
// blocking between frames (no thread, so every GL call stays on the main thread). Saves
// are taken as the watch reports them and applied once the file has been quiet for a moment; a new version
// replaces the old one only when it builds or parses, so a half-written save costs
// nothing but a message.
#include "demo/authoring/reload.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "base/sys.h"
#include "base/sys_watch.h"
#include "demo/core/options.h"
#include "demo/core/playlist.h"
#include "demo/playback/frame.h"
#include "demo/playback/load.h"
#include "demo/playback/parts.h"
#include "demo/shell/screenpixels.h"
#include "demo/shell/text.h"
#include "demo/visuals/assets.h"
#include "demo/visuals/fx.h"
#include "demo/visuals/fxvariant.h"
#include "demo/visuals/ife.h"
#include "demo/visuals/ifecells.h"
#include "demo/visuals/overlay.h"
#include "demo/visuals/shader.h"
#include "demo/visuals/streamahead.h"
#include "texture/tx.h"
#include "texture/txm.h"
#include "wm/gl.h"

namespace {

using Clock = std::chrono::steady_clock;
// Editors write, truncate and rename in quick steps: a file is read once it has been
// left alone this long.
constexpr auto kSettle = std::chrono::milliseconds(150);

// The live reload's state.
struct {
    SYS_Watch_t* watch = nullptr;
    std::map<std::string, Clock::time_point> pending;

    // The message of the last failed reload and the file it belongs to.
    std::string noticeFile, noticeText;
    bool noticeDirty = false;
    GLuint noticeTexture = 0;
    int noticeWidth = 0, noticeHeight = 0;
    TextFontRef noticeFont = nullptr;
    bool fontTried = false;
} rl;

const char* const kLibrary = "Shaders/shaders_lib.fs";
const char* const kHDistort = "Shaders/horizontal_distort.fs";
const char* const kVDistort = "Shaders/vertical_distort.fs";

void setNotice(const std::string& file, const std::string& text)
{
    rl.noticeFile = file;
    rl.noticeText = file + " keeps its last good version:\n" + text;
    rl.noticeDirty = true;
}

void clearNotice(const std::string& file)
{
    if (rl.noticeFile != file)
        return;
    rl.noticeFile.clear();
    rl.noticeText.clear();
    rl.noticeDirty = true;
}

void failed(const std::string& name, const std::string& message)
{
    SYS_DbgMessage(SYS_DBG_ERROR, "[reload] %s not reloaded, the last good version stays: %s\n", name.c_str(),
                   message.c_str());
    setNotice(name, message);
}

// The whole file through the file layer, which reads a folder's file afresh at each open.
bool readAll(const std::string& name, std::string* text, std::string* why)
{
    const long size = SYS_FileSize(name.c_str());
    SYS_File_t* file = SYS_FileOpen(name.c_str(), SYS_FILE_READ);
    if (!file || size < 0) {
        if (file)
            SYS_FileClose(file);
        *why = "cannot be read";
        return false;
    }
    if (size >= FX_SOURCE_MAX) {
        SYS_FileClose(file);
        *why = "source of " + std::to_string(size) + " bytes is too large";
        return false;
    }
    text->assign(static_cast<size_t>(size), '\0');
    const long got = size > 0 ? SYS_FileRead(file, text->data(), text->size()) : 0;
    SYS_FileClose(file);
    text->resize(got > 0 ? static_cast<size_t>(got) : 0);
    if (text->empty()) {
        *why = "the file is empty";
        return false;
    }
    return true;
}

// Built as at start-up: any message from the compiler or linker means not trusted. The
// message is shown without its closing blank lines.
GLhandleARB buildProgram(const std::string& name, std::string* message)
{
    std::string source;
    if (!readAll(name, &source, message))
        return 0;
    const bool vertex = name.size() > 3 && name.compare(name.size() - 3, 3, ".vs") == 0;
    const char* text = source.c_str();
    const GLhandleARB program = ShaderBuild(vertex ? GL_VERTEX_SHADER_ARB : GL_FRAGMENT_SHADER_ARB, &text, 1, message);
    if (program)
        return program;
    while (!message->empty() && (message->back() == '\n' || message->back() == ' '))
        message->pop_back();
    if (message->empty())
        *message = "not built (no message from the driver)";
    return 0;
}

void reloadShader(const std::string& name)
{
    std::string message;
    const GLhandleARB program = buildProgram(name, &message);
    if (!program)
        return failed(name, message);
    fxStopProgram();
    if (name == kLibrary) {
        // The specialised builds come from the same file; where one fails the general
        // program stands in for it.
        const int32_t old = fxVariantsOwn(fxState().progLib) ? fxVariantsGeneric() : fxState().progLib;
        fxState().progLib = fxVariantsInit(static_cast<int32_t>(program), name.c_str());
        if (old != -1)
            glDeleteObjectARB(static_cast<GLhandleARB>(old));
    } else {
        int32_t& slot = name == kHDistort ? fxState().progHDistort : fxState().progVDistort;
        if (slot != -1)
            glDeleteObjectARB(static_cast<GLhandleARB>(slot));
        slot = static_cast<int32_t>(program);
    }
    SYS_DbgMessage(SYS_DBG_INFO, "[reload] reloaded %s\n", name.c_str());
    clearNotice(name);
}

char* readLine(void* source, char* buffer, size_t size)
{
    return SYS_FileGetStr(static_cast<SYS_File_t*>(source), buffer, size);
}

void reloadAnim(const std::string& name, ifeAnim* anim)
{
    SYS_File_t* file = SYS_FileOpen(name.c_str(), SYS_FILE_TEXT);
    if (!file)
        return failed(name, "cannot be read");
    ifeAnim fresh{};
    char error[1024] = "";
    const int32_t parsed = ifeParse(&fresh, name.c_str(), "", readLine, file, file->size, error, sizeof error);
    SYS_FileClose(file);
    if (parsed != 0)
        return failed(name, error);
    ifeFree(anim); // the new layers already hold their textures: shared ones stay
    *anim = fresh;
    SYS_DbgMessage(SYS_DBG_INFO, "[reload] reloaded %s\n", name.c_str());
    clearNotice(name);
}

// Into the same GL texture, so every layer that holds it shows the new picture.
bool reloadTexture(const std::string& name)
{
    std::vector<const txNode*> users;
    for (int32_t i = 0; i < TXM_NODES; ++i) {
        const txNode* n = txmNode(i);
        if (n && !n->free && n->uploaded && name == n->name)
            users.push_back(n);
    }
    // Two textures live outside the manager.
    const uint32_t own = name == "noise.png"     ? fxState().noiseTexture
                         : name == "ZirAdav.jpg" ? demoAssets().roadTexture
                                                 : 0;
    if (users.empty() && !own)
        return false;
    txBitmap* bitmap = txLoad(name.c_str());
    if (!bitmap) {
        failed(name, "not a picture the texture loader reads (error " + std::to_string(txGetError()) + ")");
        return true;
    }
    for (const txNode* n : users) {
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(n->glRef));
        txmUpload(bitmap, n->filterType < TXM_NEAREST_MIPMAP);
    }
    if (own) {
        glBindTexture(GL_TEXTURE_2D, own);
        txmUpload(bitmap, true);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    txFree(&bitmap);
    ifeCellsForget(); // the layers' empty regions are the new picture's
    SYS_DbgMessage(SYS_DBG_INFO, "[reload] reloaded %s\n", name.c_str());
    clearNotice(name);
    return true;
}

void apply(const std::string& name)
{
    StreamAheadDrop(); // the loaders' settings change below; the decode-ahead waits idle
    if (name == kLibrary || name == kHDistort || name == kVDistort)
        return reloadShader(name);
    if (ifeAnim* anim = DemoAssetAnim(name.c_str()))
        return reloadAnim(name, anim);
    if (!reloadTexture(name))
        SYS_DbgMessage(SYS_DBG_INFO,
                       "[reload] %s changed: not a shader, animation or texture in use (stream frames are \n"
                       "read as they come)",
                       name.c_str());
}

void readEvents()
{
    int kind = 0, error = 0;
    while (const char* name = SYS_WatchNext(rl.watch, &kind, &error)) {
        switch (kind) {
        case SYS_WATCH_WRITTEN: rl.pending[name] = Clock::now(); break;
        case SYS_WATCH_FOLDER:
            SYS_DbgMessage(SYS_DBG_INFO, "[reload] new folder %s: files in it are not part of the running data\n",
                           name);
            break;
        case SYS_WATCH_MISSED:
            SYS_DbgMessage(SYS_DBG_ERROR, "[reload] too many changes at once: some were missed, save them again\n");
            break;
        case SYS_WATCH_UNWATCHED:
            SYS_DbgMessage(SYS_DBG_ERROR, "[reload] cannot watch %s: %s\n", name, std::strerror(error));
            break;
        }
    }
}

TextFontRef openFont(int size)
{
    const TextFont found = TextOpenFont("DejaVu Sans Mono", size, nullptr);
    if (found.library && !found.font)
        SYS_DbgMessage(SYS_DBG_ERROR, "[reload] no font for the on-screen message: it stands in the log only\n");
    return found.font;
}

// The notice as an RGBA texture; none when there is no text or no font.
void renderNotice(int viewWidth, int viewHeight)
{
    rl.noticeDirty = false;
    if (rl.noticeTexture)
        glDeleteTextures(1, &rl.noticeTexture);
    rl.noticeTexture = 0;
    rl.noticeWidth = rl.noticeHeight = 0;
    if (rl.noticeText.empty())
        return;
    if (!rl.fontTried) {
        rl.fontTried = true;
        rl.noticeFont = openFont(viewHeight / 40 > 9 ? viewHeight / 40 : 9);
    }
    if (!rl.noticeFont)
        return;
    // Ten lines at most: the first ones carry the error.
    std::string text;
    int lines = 0;
    for (size_t at = 0; at < rl.noticeText.size() && lines < 10; ++lines) {
        const size_t eol = rl.noticeText.find('\n', at);
        text += rl.noticeText.substr(at, eol == std::string::npos ? std::string::npos : eol - at + 1);
        at = eol == std::string::npos ? rl.noticeText.size() : eol + 1;
    }
    TextToTexture(rl.noticeFont, text.c_str(), TextColour{255, 96, 80, 255}, viewWidth > 32 ? viewWidth - 16 : 16,
                  &rl.noticeTexture, &rl.noticeWidth, &rl.noticeHeight);
}

} // namespace

std::string ReloadFolderFault(const std::string& dir)
{
    const std::string head = "Unable to read the data folder " + dir + ": ";
    const DemoPathInfo info = DemoProbePath(dir);
    if (info.missing)
        return "Unable to find the data folder: " + dir + " does not exist.";
    if (!info.why.empty() && !info.file && !info.folder)
        return head + info.why + ".";
    if (!info.folder)
        return head + "not a directory.";
    if (!info.readable)
        return head + info.why + ".";
    if (SYS_FilePackOpen(dir.c_str()) != 0)
        return head + "the directory cannot be listed.";
    // Everything the demo opens, so a gap shows now rather than as a stop mid-way.
    std::vector<std::string> need;
    for (int i = 0; i < demoAssetFileCount; ++i)
        need.push_back(demoAssetFiles[i].name);
    for (int i = 0; i < STREAM_FRAME_COUNT; ++i)
        if (i == 0 || std::strcmp(streamFrames[i], streamFrames[i - 1]) != 0)
            need.push_back(streamFrames[i]);
    std::string missing;
    int count = 0;
    for (const std::string& n : need) {
        if (SYS_FileExist(n.c_str()) == 0)
            continue;
        if (++count <= 5)
            missing += (count > 1 ? ", " : "") + n;
    }
    if (count == 0)
        return "";
    return head + "it lacks " + std::to_string(count) + (count == 1 ? " file: " : " files: ") + missing +
           (count > 5 ? " and " + std::to_string(count - 5) + " more." : ".");
}

namespace {
// Starts watching `dir` and its subfolders; false with a logged reason.
bool watchFolder(const std::string& dir)
{
    int error = 0;
    rl.watch = SYS_WatchOpen(dir.c_str(), &error);
    if (!rl.watch) {
        SYS_DbgMessage(SYS_DBG_ERROR, "[reload] cannot watch %s: %s\n", dir.c_str(), std::strerror(error));
        return false;
    }
    SYS_DbgMessage(SYS_DBG_INFO, "[reload] watching %s (%zu folders)\n", dir.c_str(), SYS_WatchFolders(rl.watch));
    return true;
}

void pollChanges(void)
{
    if (!rl.watch)
        return;
    readEvents();
    const Clock::time_point t = Clock::now();
    for (auto it = rl.pending.begin(); it != rl.pending.end();) {
        if (t - it->second < kSettle) {
            ++it;
            continue;
        }
        const std::string name = it->first;
        it = rl.pending.erase(it);
        apply(name);
    }
}

void drawNotice(void)
{
    if (!rl.watch || (rl.noticeText.empty() && !rl.noticeTexture))
        return;
    GLint view[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, view);
    const int w = view[2], h = view[3];
    if (w <= 0 || h <= 0)
        return;
    if (rl.noticeDirty)
        renderNotice(w, h);
    if (rl.noticeText.empty())
        return;
    ScreenPixelsBegin(view[0], view[1], w, h);
    // A dark band over the top of the picture, the text on it.
    const int band = (rl.noticeHeight > 0 ? rl.noticeHeight : h / 12) + 8;
    glColor4f(0.0f, 0.0f, 0.0f, 0.8f);
    ScreenQuad(0, static_cast<float>(h - band), static_cast<float>(w), static_cast<float>(h), 0);
    if (rl.noticeTexture) {
        glColor4f(1, 1, 1, 1);
        const int x0 = 8, y1 = h - 4, y0 = y1 - rl.noticeHeight;
        ScreenQuad(x0, y0, x0 + rl.noticeWidth, y1, rl.noticeTexture);
    }
    ScreenPixelsEnd();
}

} // namespace

void ReloadInstall(void)
{
    DemoSetFrameHooks(pollChanges, drawNotice);
    DemoSetLoadedHook([] {
        if (SYS_CfgGet("watch", SYS_CFG_BOOL))
            watchFolder(DemoDataDir());
    });
}
