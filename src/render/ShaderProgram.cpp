/*
 * Turns a pair of GLSL sources into a linked program and owns its name until release. Each shader
 * is compiled in turn, both are attached and linked, and whichever step fails puts its stage and
 * the driver's first log line into the reason. The calls come from a table passed in each time;
 * build uses its shader pointers unchecked, so they must have been fetched.
 */
#include "render/ShaderProgram.h"

#include <vector>

#include "render/ShaderCalls.h"

namespace {

// The first line is what a log needs: the driver's message can run to pages.
std::string firstLine(const std::vector<char> &text) {
    // Reads up to the first NUL, so the buffer must hold one.
    std::string line(text.data());
    const size_t end = line.find('\n');
    return end == std::string::npos ? line : line.substr(0, end);
}

GLuint compile(const ShaderCalls &gl, GLenum kind, const char *source, std::string &reason) {
    const GLuint shader = gl.createShader(kind);
    gl.shaderSource(shader, 1, &source, nullptr);
    gl.compileShader(shader);
    GLint compiled = GL_FALSE;
    gl.getShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        GLint length = 0;
        gl.getShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // One char more than the log, zero-filled: the text stays terminated, and a log length of
        // 0 gives an empty message.
        std::vector<char> message(static_cast<size_t>(length > 0 ? length : 0) + 1, '\0');
        gl.getShaderInfoLog(shader, length, nullptr, message.data());
        reason = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                 " shader does not compile: " + firstLine(message);
        gl.deleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

bool ShaderProgram::build(const ShaderCalls &gl, const char *vertexSource, const char *fragmentSource,
                          std::string &reason) {
    // The old program goes first, so a failed rebuild leaves id at 0 and not at the earlier
    // program.
    release(gl);
    const GLuint vertex = compile(gl, GL_VERTEX_SHADER, vertexSource, reason);
    if (!vertex) {
        return false;
    }
    const GLuint fragment = compile(gl, GL_FRAGMENT_SHADER, fragmentSource, reason);
    if (!fragment) {
        // The vertex shader already compiled and belongs to no program yet, so it is deleted here.
        gl.deleteShader(vertex);
        return false;
    }
    const GLuint program = gl.createProgram();
    gl.attachShader(program, vertex);
    gl.attachShader(program, fragment);
    gl.linkProgram(program);
    // The program keeps what it needs; the shaders go with it.
    gl.deleteShader(vertex);
    gl.deleteShader(fragment);
    GLint linked = GL_FALSE;
    gl.getProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        GLint length = 0;
        gl.getProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> message(static_cast<size_t>(length > 0 ? length : 0) + 1, '\0');
        gl.getProgramInfoLog(program, length, nullptr, message.data());
        reason = "shaders do not link: " + firstLine(message);
        gl.deleteProgram(program);
        return false;
    }
    // Set only after a successful link, so a nonzero id means a usable program.
    id = program;
    return true;
}

void ShaderProgram::release(const ShaderCalls &gl) {
    // Does nothing to the driver when no program was built or the table lacks the call; id is
    // cleared either way, so a second release is harmless.
    if (id && gl.deleteProgram) {
        gl.deleteProgram(id);
    }
    id = 0;
}

int ShaderProgram::uniform(const ShaderCalls &gl, const char *name) const {
    // OpenGL ignores a uniform set at location -1, so callers may pass the result on unchecked.
    return id ? gl.getUniformLocation(id, name) : -1;
}
