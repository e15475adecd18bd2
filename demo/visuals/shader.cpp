// GLSL programs through the ARB shader-object entry points. A driver can report success
// and still say something (a warning about undefined behaviour, a fallback it took):
// such a program is not trusted either, as the programs were never tested that way.
#include "demo/visuals/shader.h"

#include "wm/gl.h"

namespace {

// Status and info log of a shader or program object; true when it is usable and the
// driver had nothing to say. A log of blanks alone says nothing.
bool verdict(GLhandleARB object, GLenum status, std::string* message)
{
    GLint ok = 0;
    glGetObjectParameterivARB(object, status, &ok);
    char log[SHADER_LOG_MAX];
    GLsizei length = 0;
    log[0] = 0;
    glGetInfoLogARB(object, SHADER_LOG_MAX, &length, log);
    log[SHADER_LOG_MAX - 1] = 0;
    *message = log;
    return ok && message->find_first_not_of(" \t\r\n") == std::string::npos;
}

} // namespace

bool ShaderSupported(void)
{
    return glCreateShaderObjectARB && glShaderSourceARB && glCompileShaderARB && glCreateProgramObjectARB &&
           glAttachObjectARB && glLinkProgramARB && glGetInfoLogARB && glGetObjectParameterivARB && glDeleteObjectARB;
}

uint32_t ShaderCompile(uint32_t type, const char* const* parts, int count, std::string* message)
{
    if (!ShaderSupported()) {
        *message = "no shader support";
        return 0;
    }
    const GLhandleARB shader = glCreateShaderObjectARB(type);
    glShaderSourceARB(shader, count, const_cast<const GLcharARB**>(parts), nullptr);
    glCompileShaderARB(shader);
    if (!verdict(shader, GL_OBJECT_COMPILE_STATUS_ARB, message)) {
        glDeleteObjectARB(shader);
        return 0;
    }
    message->clear();
    return shader;
}

uint32_t ShaderLink(const uint32_t* shaders, int count, std::string* message)
{
    if (!ShaderSupported()) {
        *message = "no shader support";
        return 0;
    }
    const GLhandleARB program = glCreateProgramObjectARB();
    for (int i = 0; i < count; ++i) {
        glAttachObjectARB(program, shaders[i]);
        glDeleteObjectARB(shaders[i]); // flagged: it lives as long as the program
    }
    glLinkProgramARB(program);
    if (!verdict(program, GL_OBJECT_LINK_STATUS_ARB, message)) {
        glDeleteObjectARB(program);
        return 0;
    }
    message->clear();
    return program;
}

void ShaderDrop(uint32_t shader)
{
    if (shader && glDeleteObjectARB)
        glDeleteObjectARB(shader);
}

uint32_t ShaderBuild(uint32_t type, const char* const* parts, int count, std::string* message)
{
    const uint32_t shader = ShaderCompile(type, parts, count, message);
    return shader ? ShaderLink(&shader, 1, message) : 0;
}
