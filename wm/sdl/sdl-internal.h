/* sdl-internal.h - what the SDL twin's files share (Linux). */
#ifndef TVL_WM_SDL_SDL_INTERNAL_H
#define TVL_WM_SDL_SDL_INTERNAL_H

#include <cstdint>

/* SDL's procedures under the WGL names: a "device context" is the SDL window. */
void* wmSdlGetProcAddress(const char* name);
void* wmSdlCreateContext(void* dc);
int wmSdlMakeCurrent(void* dc, void* context);
int wmSdlDeleteContext(void* context);
int wmSdlSwapInterval(int interval);
int wmSdlGetSwapInterval(void);

/* Bits per pixel of an SDL pixel format as the display reports it (4-byte formats: 32). */
int32_t dmFormatBits(uint32_t sdlFormat);

/* Drawable pixels <-> window coordinates of an SDL window (equal without HiDPI). */
void wmPixelScale(void* sdlWindow, double* sx, double* sy);

#endif
