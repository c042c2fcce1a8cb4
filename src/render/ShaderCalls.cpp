/*
 * Builds the table of OpenGL entry points that shaders and framebuffer objects need. The version
 * and the extension string decide first what may be asked for, then each name is looked up and
 * stored in the table. The two groups are judged apart: each has its own flag, and only a gap in
 * the shader group is reported to the caller.
 */
#include "render/ShaderCalls.h"

#include <GL/glx.h>

#include <cstring>

namespace {

// Mesa hands out a pointer for any name at all, so what the driver supports
// is decided by its version and extensions before anything is fetched.
template <typename Call>
bool fetch(Call &call, const char *name, std::string &missing) {
    call = reinterpret_cast<Call>(glXGetProcAddressARB(reinterpret_cast<const GLubyte *>(name)));
    // Only the first gap is recorded; later ones leave the text alone.
    if (!call && missing.empty()) {
        missing = std::string("the driver has no ") + name;
    }
    return call != nullptr;
}

// Looks for the name as a whole word in the space-separated list. A plain strstr would also accept
// a longer name that merely begins with it, so such a hit is passed over and the search resumes
// one character on. A null list has no extensions.
bool hasExtension(const char *extensions, const char *name) {
    if (!extensions) {
        return false;
    }
    const size_t length = std::strlen(name);
    for (const char *at = std::strstr(extensions, name); at; at = std::strstr(at + 1, name)) {
        // The start of the list is tested first, so at[-1] is never read before the string.
        const bool starts = at == extensions || at[-1] == ' ';
        const bool ends = at[length] == ' ' || at[length] == '\0';
        if (starts && ends) {
            return true;
        }
    }
    return false;
}

}  // namespace

ShaderCalls fetchShaderCalls(float openGLVersion, const char *extensions, std::string &missing) {
    ShaderCalls c;
    missing.clear();
    // Below 2.0 nothing is looked up: the table goes back with null pointers and both flags false.
    if (openGLVersion < 2.0f) {
        missing = "OpenGL 2.0 is needed";
        return c;
    }
    bool ok = true;
    // The &= does not short-circuit, so a failed lookup does not stop the ones after it. Some
    // pointers may then be set while the flag is false; the flag is what tells whether the group
    // is complete.
    ok &= fetch(c.createShader, "glCreateShader", missing);
    ok &= fetch(c.shaderSource, "glShaderSource", missing);
    ok &= fetch(c.compileShader, "glCompileShader", missing);
    ok &= fetch(c.getShaderiv, "glGetShaderiv", missing);
    ok &= fetch(c.getShaderInfoLog, "glGetShaderInfoLog", missing);
    ok &= fetch(c.deleteShader, "glDeleteShader", missing);
    ok &= fetch(c.createProgram, "glCreateProgram", missing);
    ok &= fetch(c.attachShader, "glAttachShader", missing);
    ok &= fetch(c.linkProgram, "glLinkProgram", missing);
    ok &= fetch(c.getProgramiv, "glGetProgramiv", missing);
    ok &= fetch(c.getProgramInfoLog, "glGetProgramInfoLog", missing);
    ok &= fetch(c.deleteProgram, "glDeleteProgram", missing);
    ok &= fetch(c.useProgram, "glUseProgram", missing);
    ok &= fetch(c.getUniformLocation, "glGetUniformLocation", missing);
    ok &= fetch(c.uniform1i, "glUniform1i", missing);
    ok &= fetch(c.uniform1f, "glUniform1f", missing);
    ok &= fetch(c.uniform3fv, "glUniform3fv", missing);
    ok &= fetch(c.uniformMatrix4fv, "glUniformMatrix4fv", missing);
    ok &= fetch(c.activeTexture, "glActiveTexture", missing);
    c.shaders = ok;

    // The core names where the driver has them, the EXT ones (same calls) otherwise.
    const bool core = openGLVersion >= 3.0f || hasExtension(extensions, "GL_ARB_framebuffer_object");
    const bool ext = hasExtension(extensions, "GL_EXT_framebuffer_object");
    if (core || ext) {
        // With only the EXT extension, "glGenFramebuffers" is looked up as "glGenFramebuffersEXT".
        const char *suffix = core ? "" : "EXT";
        // Takes the framebuffer gaps, so `missing` can be empty while `framebuffers` is false.
        std::string unused;
        bool fbo = true;
        fbo &= fetch(c.genFramebuffers, (std::string("glGenFramebuffers") + suffix).c_str(), unused);
        fbo &= fetch(c.deleteFramebuffers, (std::string("glDeleteFramebuffers") + suffix).c_str(), unused);
        fbo &= fetch(c.bindFramebuffer, (std::string("glBindFramebuffer") + suffix).c_str(), unused);
        fbo &=
            fetch(c.framebufferTexture2D, (std::string("glFramebufferTexture2D") + suffix).c_str(), unused);
        fbo &= fetch(c.checkFramebufferStatus, (std::string("glCheckFramebufferStatus") + suffix).c_str(),
                     unused);
        c.framebuffers = fbo;
    }
    return c;
}
