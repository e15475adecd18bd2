// Capture straight into a video file: the frames piped raw into ffmpeg beside the
// soundtrack, written under a temporary name that becomes the target only once ffmpeg
// finished well; and the progress line both capture modes show on a terminal.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "base/sys_process.h"

// True when `target` ends in .mp4, .mkv or .webm (any case): capture into that video.
bool VideoIsTarget(const std::string& target);
// Frames a second when -fps is not given: 30 for an MP4 (what parties show), else 60.
int VideoDefaultFps(const std::string& target);
// The program file `name` would run as through PATH, or "" when there is none.
std::string VideoFindProgram(const char* name);

class VideoOut {
public:
    // The video will be `target`; until it is finished it is TARGET.part.
    explicit VideoOut(const std::string& target);
    ~VideoOut(); // a video not finished is removed with its temporary files
    VideoOut(const VideoOut&) = delete;
    VideoOut& operator=(const VideoOut&) = delete;

    // Where the soundtrack goes before Open: a temporary WAV beside the target.
    const std::string& AudioName() const { return audio_; }
    // Starts `ffmpeg` encoding `width` x `height` frames at `fps`, with AudioName() as sound.
    bool Open(const std::string& ffmpeg, int width, int height, int fps);
    // One frame of RGBA rows, bottom row first as GL reads them.
    bool Write(const uint8_t* rgba);
    // Ends the input, waits for ffmpeg and gives the video its name.
    bool Finish();
    // Stops ffmpeg and removes what it wrote.
    void Abort();
    // Why the last step failed, with ffmpeg's own last words when it said any.
    const std::string& Error() const { return error_; }

private:
    bool fail(const std::string& why);
    std::string ffmpegSaid();
    void removeTemporaries();

    std::string target_, temp_, audio_, error_;
    int width_ = 0, height_ = 0;
    SYS_Process_t* ffmpeg_ = nullptr; // its standard error kept
    bool feeding_ = false;            // its standard input open
    std::string row_;
};

// "frames done/total, time left" on standard error with a carriage return, when that is
// a terminal; nothing otherwise.
class CaptureProgress {
public:
    explicit CaptureProgress(uint64_t total);
    ~CaptureProgress() { End(); }
    void Step(uint64_t done);
    void End(); // ends the line
    // The text for `done` of `total` frames after `elapsedMs`.
    static std::string Text(uint64_t done, uint64_t total, double elapsedMs);

private:
    using Clock = std::chrono::steady_clock;
    uint64_t total_;
    bool shown_ = false, open_ = false;
    Clock::time_point start_, last_;
};
