/*
 * Generates one OpenGL name on construction and deletes it on destruction, so a member of one of
 * the alias types lives as long as its owner.
 */
#pragma once

#include <GLES3/gl3.h>

namespace vt {

/// Owns one object of the OpenGL context, which must outlive it.
template <void (*generate)(GLsizei, GLuint*), void (*remove)(GLsizei, const GLuint*)>
class GlName {
public:
    GlName() { generate(1, &name); }
    ~GlName() { remove(1, &name); }

    // A copy would delete the same name twice, so owners are built in place.
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTextureName = GlName<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlName<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace vt
