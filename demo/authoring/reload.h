// Live reload for demo makers: with -data DIR the demo runs from a folder laid out like
// the pack; with -watch the shaders, animations and textures saved into that folder are
// reloaded between frames. What does not build or parse keeps the last good version and
// its message is logged and shown over the picture until a good version arrives.
#pragma once

#include <string>

// Mounts the folder; why it cannot serve the demo (what is missing from it), or "".
std::string ReloadFolderFault(const std::string& dir);
// Hangs the poll (between frames: every change that has settled, so an editor's save in
// several steps is read once, complete) and the notice (over the finished frame: the
// message of the last failed reload) around every frame and, with -watch, starts
// watching the data folder and its subfolders (inotify) once the assets are loaded.
void ReloadInstall(void);
