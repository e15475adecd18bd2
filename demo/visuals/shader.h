// The one builder of GLSL programs (ARB shader objects) for every program the demo
// makes: each stage's compile status and the link status are checked, any message from
// the compiler or the linker (a warning included) fails the build, the message goes
// back to the caller, and nothing of a failed build stays alive in GL.
#pragma once

#include <cstdint>
#include <string>

#define SHADER_LOG_MAX 2048 // a message handed back is cut to one byte less than this

// True when the GL has every entry point a build calls.
bool ShaderSupported(void);

// Compiles one shader (GL_FRAGMENT_SHADER_ARB or GL_VERTEX_SHADER_ARB) from `count`
// source parts, read as one text: its handle, or 0 with *message set and nothing left
// behind. Without shader support the message is "no shader support".
uint32_t ShaderCompile(uint32_t type, const char* const* parts, int count, std::string* message);

// Links compiled shaders into a program and gives them to it: they go when it goes, and
// at once when the link fails (then 0, *message set, the program deleted too).
uint32_t ShaderLink(const uint32_t* shaders, int count, std::string* message);

// Deletes a compiled shader that is not going to be linked.
void ShaderDrop(uint32_t shader);

// A program of one stage: compile and link. 0 with *message on failure.
uint32_t ShaderBuild(uint32_t type, const char* const* parts, int count, std::string* message);
