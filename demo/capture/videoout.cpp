// Capture into a video: RGB frames go down a pipe into ffmpeg's standard input, the
// soundtrack is a temporary WAV beside the target, ffmpeg's messages go to an unnamed
// temporary file so a failure can be told with its reason. The video is written as
// TARGET.part and renamed only after ffmpeg ended well; anything else removes it.
#include "demo/capture/videoout.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "base/sys.h"

extern char** environ;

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

// Container and codecs per extension, chosen to encode fast: H.264 with AAC in MP4, with
// lossless FLAC in Matroska, VP9 with Opus in WebM.
std::vector<std::string> formatArgs(const std::string& ext)
{
    if (ext == "mp4")
        return {"-c:v", "libx264", "-preset", "veryfast", "-pix_fmt", "yuv420p",
                "-c:a", "aac",     "-b:a",    "192k",     "-f",       "mp4"};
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

std::string VideoFindProgram(const char* name)
{
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t from = 0;
    while (from <= dirs.size()) {
        size_t to = dirs.find(':', from);
        if (to == std::string::npos)
            to = dirs.size();
        std::string dir = dirs.substr(from, to - from);
        if (dir.empty())
            dir = "."; // an empty PATH entry is the current directory
        const std::string file = dir + "/" + name;
        struct stat st {};
        if (stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(file.c_str(), X_OK) == 0)
            return file;
        from = to + 1;
    }
    return "";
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
std::string VideoOut::ffmpegSaid() const
{
    if (log_ < 0)
        return "";
    const off_t size = lseek(log_, 0, SEEK_END);
    if (size <= 0)
        return "";
    std::string text(static_cast<size_t>(std::min<off_t>(size, 4096)), '\0');
    const ssize_t n = pread(log_, text.data(), text.size(), size - static_cast<off_t>(text.size()));
    text.resize(n > 0 ? static_cast<size_t>(n) : 0);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    const size_t nl = text.find_last_of("\r\n");
    return nl == std::string::npos ? text : text.substr(nl + 1);
}

// ffmpeg's exit status as waitpid gives it, after stopping it first when `kill`; -1 if none.
int VideoOut::wait(bool kill)
{
    if (pid_ < 0)
        return -1;
    if (kill)
        ::kill(pid_, SIGKILL);
    int status = -1;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {}
    pid_ = -1;
    return status;
}

void VideoOut::removeTemporaries()
{
    if (!temp_.empty())
        unlink(temp_.c_str());
    if (!audio_.empty())
        unlink(audio_.c_str());
}

bool VideoOut::Open(const std::string& ffmpeg, int width, int height, int fps)
{
    width_ = width;
    height_ = height;
    // ffmpeg quitting early must come back as EPIPE from write, not end the demo unheard.
    signal(SIGPIPE, SIG_IGN);
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return fail(std::string("no pipe to ffmpeg: ") + std::strerror(errno));
    FILE* log = std::tmpfile();
    log_ = log ? dup(fileno(log)) : -1;
    if (log)
        std::fclose(log);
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
    for (std::string& a : formatArgs(lowerExtension(target_)))
        args.push_back(std::move(a));
    args.push_back("-shortest");
    args.push_back(temp_);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], 0);
    if (log_ >= 0)
        posix_spawn_file_actions_adddup2(&actions, log_, 2);
    const int err = posix_spawn(&pid_, ffmpeg.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[0]);
    if (err != 0) {
        pid_ = -1;
        close(fds[1]);
        return fail("cannot start " + ffmpeg + ": " + std::strerror(err));
    }
    pipe_ = fds[1];
    row_.resize(static_cast<size_t>(width) * height * 3);
    SYS_LOG(2, "[ombrl]", "ffmpeg %d makes %s\n", static_cast<int>(pid_), temp_.c_str());
    return true;
}

bool VideoOut::Write(const uint8_t* rgba)
{
    if (pipe_ < 0)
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
    const char* p = row_.data();
    size_t left = row_.size();
    while (left > 0) {
        const ssize_t n = ::write(pipe_, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int e = errno;
            close(pipe_);
            pipe_ = -1;
            if (e != EPIPE)
                return fail(std::string("cannot send a frame to ffmpeg: ") + std::strerror(e));
            // It closed its input: give it a moment to end on its own and tell why.
            for (int i = 0; i < 200; i++) {
                int status = 0;
                if (waitpid(pid_, &status, WNOHANG) == pid_) {
                    pid_ = -1;
                    const std::string said = ffmpegSaid();
                    std::string why = "ffmpeg stopped before the last frame";
                    if (WIFEXITED(status))
                        why += " (exit code " + std::to_string(WEXITSTATUS(status)) + ")";
                    else if (WIFSIGNALED(status))
                        why += " (signal " + std::to_string(WTERMSIG(status)) + ")";
                    return fail(said.empty() ? why : why + ": " + said);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            wait(true);
            const std::string said = ffmpegSaid();
            return fail("ffmpeg stopped reading the frames" + (said.empty() ? "" : ": " + said));
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

bool VideoOut::Finish()
{
    if (pipe_ < 0)
        return fail("the video is not open");
    close(pipe_);
    pipe_ = -1;
    const int status = wait(false);
    const std::string said = ffmpegSaid();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::string why = WIFSIGNALED(status) ? "ffmpeg ended by signal " + std::to_string(WTERMSIG(status))
                                              : "ffmpeg failed (exit code " + std::to_string(WEXITSTATUS(status)) + ")";
        return fail(said.empty() ? why : why + ": " + said);
    }
    // It reports a failed trailer or close (a full disk) and still exits with 0; at the
    // "error" log level any word from it means the file is not whole.
    if (!said.empty())
        return fail("ffmpeg: " + said);
    struct stat st {};
    if (stat(temp_.c_str(), &st) != 0 || st.st_size == 0)
        return fail("ffmpeg ended without writing " + temp_);
    if (rename(temp_.c_str(), target_.c_str()) != 0)
        return fail("cannot rename " + temp_ + " to " + target_ + ": " + std::strerror(errno));
    temp_.clear(); // it is the video now
    removeTemporaries();
    audio_.clear();
    if (log_ >= 0)
        close(log_);
    log_ = -1;
    return true;
}

void VideoOut::Abort()
{
    if (pipe_ >= 0)
        close(pipe_);
    pipe_ = -1;
    wait(true);
    removeTemporaries();
    temp_.clear();
    audio_.clear();
    if (log_ >= 0)
        close(log_);
    log_ = -1;
}

// ---- progress ---------------------------------------------------------------------------

CaptureProgress::CaptureProgress(uint64_t total) : total_(total), shown_(isatty(2) == 1)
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
