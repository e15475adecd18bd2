// Live reload for demo makers: with -data DIR the demo runs from a folder laid out like
// the pack; with -watch the shaders, animations and textures saved into that folder are
// reloaded between frames. What does not build or parse keeps the last good version and
// its message is logged and shown over the picture until a good version arrives.
#pragma once

#include <string>

// Mounts the folder; why it cannot serve the demo (what is missing from it), or "".
std::string ReloadFolderFault(const std::string& dir);
// Starts watching `dir` and its subfolders (inotify); false with a logged reason.
bool ReloadWatch(const std::string& dir);
// Between frames: applies every change that has settled (no new write for a short
// while), so an editor's save in several steps is read once, complete.
void ReloadPoll(void);
// Over the finished frame: the message of the last failed reload, if one stands.
void ReloadDrawNotice(void);
// Hangs the poll and the notice around every frame and, with -watch, starts watching the
// data folder once the assets are loaded.
void ReloadInstall(void);
