/*
 * Turns a pair of shader bodies into a linked GL program, or 0 after logging the driver's message.
 * Link compiles both stages through CompileShader, and the program it returns belongs to the
 * caller.
 */
#include "platform/render/GlProgram.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/render/GlHeaders.h"
#include "platform/render/ShaderSources.h"

namespace Engine {
namespace {

GLuint CompileShader(GLenum type, const char* body, const std::string& defines) {
    const std::string source = ShaderSources::WithHeader(body, ShaderSources::NativeDialect(), defines);
    const GLuint shader = glCreateShader(type);
    // GL copies the text during glShaderSource, so source only has to outlive that call.
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log::Error(std::string("Renderer: shader does not compile:\n") + log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

unsigned int GlProgram::Link(const char* vertexBody, const char* fragmentBody, const std::string& defines) {
    const GLuint vs = CompileShader(GL_VERTEX_SHADER, vertexBody, defines);
    const GLuint fs = CompileShader(GL_FRAGMENT_SHADER, fragmentBody, defines);
    // Both stages are compiled before this check, so one call logs the errors of both; a stage
    // that did compile is deleted here.
    if (!vs || !fs) {
        if (vs)
            glDeleteShader(vs);
        if (fs)
            glDeleteShader(fs);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is only marked for deletion, and goes when the program does, so the
    // caller has just the program to delete.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        Log::Error(std::string("Renderer: program does not link:\n") + log);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

}  // namespace Engine
