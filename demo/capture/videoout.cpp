// Capture into a video: RGB frames go down a pipe into ffmpeg's standard input, the
// soundtrack is a temporary WAV beside the target, ffmpeg's messages are kept so that a
// failure can be told with its reason. The video is written as
// TARGET.part and renamed only after ffmpeg ended well; anything else removes it.
#include "demo/capture/videoout.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "base/sys.h"
#include "demo/core/options.h"

namespace {

std::string lowerExtension(const std::string& name)
{
    const size_t dot = name.rfind('.');
    const size_t slash = name.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return "";
    std::string ext = name.substr(dot + 1);
    for (char& c : ext)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return ext;
}

// The H.264 rate of an MP4: party rules ask for 3 Mbit/s at 1280x720 and 6 at 1920x1080,
// 30 frames a second; a third more than that, by pixels and frames, at least 1 Mbit/s.
long mp4Bitrate(int width, int height, int fps)
{
    const double perPixelFrame = 4000000.0 / (1280.0 * 720.0 * 30.0);
    return std::max(1000000L, std::lround(perPixelFrame * width * height * fps / 1000.0) * 1000L);
}

// Container and codecs per extension, chosen to encode fast: H.264 with AAC in MP4, with
// lossless FLAC in Matroska, VP9 with Opus in WebM. The MP4 is what a party's video entry
// must be: Main profile at level 4.1 (where the picture fits it), a constant rate padded
// up to mp4Bitrate, stereo AAC at 192 kbit/s.
std::vector<std::string> formatArgs(const std::string& ext, int width, int height, int fps)
{
    if (ext == "mp4") {
        const std::string rate = std::to_string(mp4Bitrate(width, height, fps));
        const std::string buffer = std::to_string(2 * mp4Bitrate(width, height, fps));
        std::vector<std::string> args = {"-c:v",     "libx264",      "-preset",    "veryfast", "-pix_fmt",
                                         "yuv420p",  "-profile:v",   "main",       "-b:v",     rate,
                                         "-minrate", rate,           "-maxrate",   rate,       "-bufsize",
                                         buffer,     "-x264-params", "nal-hrd=cbr"};
        // Level 4.1: at most 8192 macroblocks a frame and 245760 a second.
        const long blocks = static_cast<long>((width + 15) / 16) * ((height + 15) / 16);
        if (blocks <= 8192 && blocks * fps <= 245760) {
            args.push_back("-level:v");
            args.push_back("4.1");
        }
        for (const char* a : {"-c:a", "aac", "-b:a", "192k", "-ac", "2", "-movflags", "+faststart", "-f", "mp4"})
            args.push_back(a);
        return args;
    }
    if (ext == "mkv")
        return {"-c:v", "libx264", "-preset", "veryfast", "-pix_fmt", "yuv420p", "-c:a", "flac", "-f", "matroska"};
    return {"-c:v", "libvpx-vp9", "-deadline", "realtime", "-cpu-used", "8",       "-row-mt", "1",    "-b:v", "0",
            "-crf", "32",         "-pix_fmt",  "yuv420p",  "-c:a",      "libopus", "-b:a",    "128k", "-f",   "webm"};
}
} // namespace

bool VideoIsTarget(const std::string& target)
{
    const std::string ext = lowerExtension(target);
    return ext == "mp4" || ext == "mkv" || ext == "webm";
}

int VideoDefaultFps(const std::string& target)
{
    return lowerExtension(target) == "mp4" ? 30 : 60;
}

std::string VideoFindProgram(const char* name)
{
    char* found = SYS_ProcessFind(name);
    const std::string file = found ? found : "";
    SYS_MemFree(&found);
    return file;
}

VideoOut::VideoOut(const std::string& target) : target_(target), temp_(target + ".part"), audio_(target + ".part.wav")
{
}

VideoOut::~VideoOut()
{
    Abort();
}

bool VideoOut::fail(const std::string& why)
{
    error_ = why;
    SYS_LOG(2, "[ombrl]", "%s\n", why.c_str());
    return false;
}

// The last line ffmpeg wrote on its standard error, or "".
std::string VideoOut::ffmpegSaid()
{
    size_t size = 0;
    const char* all = SYS_ProcessErrors(ffmpeg_, &size);
    const size_t from = size > 4096 ? size - 4096 : 0;
    std::string text(all + from, size - from);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    const size_t nl = text.find_last_of("\r\n");
    return nl == std::string::npos ? text : text.substr(nl + 1);
}

void VideoOut::removeTemporaries()
{
    std::error_code ec;
    if (!temp_.empty())
        std::filesystem::remove(DemoSystemPath(temp_), ec);
    if (!audio_.empty())
        std::filesystem::remove(DemoSystemPath(audio_), ec);
}

bool VideoOut::Open(const std::string& ffmpeg, int width, int height, int fps)
{
    width_ = width;
    height_ = height;
    std::vector<std::string> args = {ffmpeg,        "-hide_banner",
                                     "-nostats",    "-loglevel",
                                     "error",       "-y",
                                     "-f",          "rawvideo",
                                     "-pix_fmt",    "rgb24",
                                     "-video_size", std::to_string(width) + "x" + std::to_string(height),
                                     "-framerate",  std::to_string(fps),
                                     "-i",          "-",
                                     "-i",          audio_,
                                     "-map",        "0:v:0",
                                     "-map",        "1:a:0"};
    for (std::string& a : formatArgs(lowerExtension(target_), width, height, fps))
        args.push_back(std::move(a));
    args.push_back("-shortest");
    args.push_back(temp_);
    std::vector<const char*> argv;
    for (const std::string& a : args)
        argv.push_back(a.c_str());
    argv.push_back(nullptr);

    // ffmpeg quitting early comes back as EPIPE from a write, not as the end of the demo.
    int err = 0;
    ffmpeg_ = SYS_ProcessStart(argv.data(), SYS_PROCESS_INPUT | SYS_PROCESS_ERRORS, &err);
    if (!ffmpeg_)
        return fail("cannot start " + ffmpeg + ": " + std::strerror(err));
    feeding_ = true;
    row_.resize(static_cast<size_t>(width) * height * 3);
    SYS_LOG(2, "[ombrl]", "ffmpeg %d makes %s\n", static_cast<int>(SYS_ProcessId(ffmpeg_)), temp_.c_str());
    return true;
}

bool VideoOut::Write(const uint8_t* rgba)
{
    if (!feeding_)
        return fail("the video is not open");
    uint8_t* out = reinterpret_cast<uint8_t*>(row_.data());
    for (int y = height_ - 1; y >= 0; y--) { // GL rows start at the bottom
        const uint8_t* src = rgba + static_cast<size_t>(y) * width_ * 4;
        for (int x = 0; x < width_; x++, out += 3) {
            out[0] = src[x * 4 + 0];
            out[1] = src[x * 4 + 1];
            out[2] = src[x * 4 + 2];
        }
    }
    const int e = SYS_ProcessWrite(ffmpeg_, row_.data(), row_.size());
    if (e == 0)
        return true;
    SYS_ProcessCloseInput(ffmpeg_);
    feeding_ = false;
    if (e != EPIPE)
        return fail(std::string("cannot send a frame to ffmpeg: ") + std::strerror(e));
    // It closed its input: give it a moment to end on its own and tell why.
    int code = 0;
    const int ended = SYS_ProcessWait(ffmpeg_, 2000, &code);
    if (ended == SYS_PROCESS_EXITED || ended == SYS_PROCESS_SIGNALED) {
        const std::string said = ffmpegSaid();
        std::string why = "ffmpeg stopped before the last frame";
        why += (ended == SYS_PROCESS_EXITED ? " (exit code " : " (signal ") + std::to_string(code) + ")";
        return fail(said.empty() ? why : why + ": " + said);
    }
    SYS_ProcessKill(ffmpeg_, nullptr);
    const std::string said = ffmpegSaid();
    return fail("ffmpeg stopped reading the frames" + (said.empty() ? "" : ": " + said));
}

bool VideoOut::Finish()
{
    if (!feeding_)
        return fail("the video is not open");
    SYS_ProcessCloseInput(ffmpeg_);
    feeding_ = false;
    int code = 0;
    const int ended = SYS_ProcessWait(ffmpeg_, -1, &code);
    const std::string said = ffmpegSaid();
    if (ended != SYS_PROCESS_EXITED || code != 0) {
        std::string why = ended == SYS_PROCESS_SIGNALED ? "ffmpeg ended by signal " + std::to_string(code)
                                                        : "ffmpeg failed (exit code " + std::to_string(code) + ")";
        return fail(said.empty() ? why : why + ": " + said);
    }
    // It reports a failed trailer or close (a full disk) and still exits with 0; at the
    // "error" log level any word from it means the file is not whole.
    if (!said.empty())
        return fail("ffmpeg: " + said);
    std::error_code ec;
    const auto size = std::filesystem::file_size(DemoSystemPath(temp_), ec);
    if (ec || size == 0)
        return fail("ffmpeg ended without writing " + temp_);
    if (SYS_FileReplace(temp_.c_str(), target_.c_str()) != 0)
        return fail("cannot rename " + temp_ + " to " + target_ + ": " + std::strerror(errno));
    temp_.clear(); // it is the video now
    removeTemporaries();
    audio_.clear();
    SYS_ProcessFree(&ffmpeg_);
    return true;
}

void VideoOut::Abort()
{
    feeding_ = false;
    SYS_ProcessFree(&ffmpeg_); // stops ffmpeg when it still runs
    removeTemporaries();
    temp_.clear();
    audio_.clear();
}

// ---- progress ---------------------------------------------------------------------------

CaptureProgress::CaptureProgress(uint64_t total) : total_(total), shown_(SYS_FileIsTerminal(stderr))
{
    start_ = last_ = Clock::now();
}

std::string CaptureProgress::Text(uint64_t done, uint64_t total, double elapsedMs)
{
    char left[32] = "--:--";
    if (done > 0 && done <= total) {
        const uint64_t s = static_cast<uint64_t>(
            elapsedMs / static_cast<double>(done) * static_cast<double>(total - done) / 1000.0 + 0.5);
        if (s >= 3600)
            std::snprintf(left, sizeof left, "%llu:%02llu:%02llu", static_cast<unsigned long long>(s / 3600),
                          static_cast<unsigned long long>(s / 60 % 60), static_cast<unsigned long long>(s % 60));
        else
            std::snprintf(left, sizeof left, "%llu:%02llu", static_cast<unsigned long long>(s / 60),
                          static_cast<unsigned long long>(s % 60));
    }
    char text[128];
    std::snprintf(text, sizeof text, "capture: %llu/%llu frames (%llu%%), %s left",
                  static_cast<unsigned long long>(done), static_cast<unsigned long long>(total),
                  static_cast<unsigned long long>(total ? done * 100 / total : 100), left);
    return text;
}

void CaptureProgress::Step(uint64_t done)
{
    if (!shown_)
        return;
    const auto now = Clock::now();
    // A few updates a second are enough to read and cost nothing next to a frame.
    if (open_ && done < total_ && now - last_ < std::chrono::milliseconds(250))
        return;
    last_ = now;
    const double ms = std::chrono::duration<double, std::milli>(now - start_).count();
    std::fprintf(stderr, "\r%s   ", Text(done, total_, ms).c_str());
    std::fflush(stderr);
    open_ = true;
}

void CaptureProgress::End()
{
    if (open_)
        std::fputc('\n', stderr);
    open_ = false;
}
