#pragma once

#include <string>

struct ShaderCalls;

// One linked GLSL program: a vertex and a fragment shader.
class ShaderProgram {
public:
    // Compiles both shaders and links them. On failure nothing is kept and
    // `reason` holds the first line of the driver's message.
    bool build(const ShaderCalls &gl, const char *vertexSource, const char *fragmentSource,
               std::string &reason);
    void release(const ShaderCalls &gl);

    // -1 for a name the program does not use.
    int uniform(const ShaderCalls &gl, const char *name) const;

    unsigned int id = 0;  // 0: not built
};
