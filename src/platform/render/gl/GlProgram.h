#pragma once

#include <deque>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/render/gl/GlName.h"
#include "platform/render/material/Shader.h"

namespace vt {

class GlTextures;

/// One compiled variant of a shader.
class GlProgram {
public:
    /// Where values are looked for; the first that has one wins, and the shader's default comes last.
    using Sources = std::span<const ShaderValues* const>;

    GlProgram(const Shader& shader, Shader::Variant variant);
    ~GlProgram();

    /// The compiler's messages; empty for a program that can be used.
    const std::string& Failure() const { return failure; }

    /// Makes this the current program and sets every uniform. `mainTexture`, if any, wins over the sources.
    void Use(Sources sources, Texture* mainTexture, GlTextures& textures);
    void SetObjectToWorld(const Mat4& matrix);
    /// How many copies of a mesh the shader draws in one call, each with its own matrix in `uCopiesToWorld`; 0 for a
    /// shader that has no such list.
    int CopiesAtOnce() const { return copiesAtOnce; }
    /// At most CopiesAtOnce() of them.
    void SetCopiesToWorld(std::span<const Mat4> matrices) const;

private:
    struct Uniform {
        std::string name;
        GLint location = -1;
        GLenum type = 0;
        GLint length = 1;
        Vec4 fallback;
        std::vector<float> held;  ///< what the program holds, once set
    };

    struct Block {
        std::string name;
        GlBuffer buffer;
        std::vector<Vec4> contents;
    };

    void Attach(const Shader& shader, Shader::Stage stage, Shader::Variant variant);
    void ListUniforms(const Shader& shader);
    void ListBlocks();

    /// Only a value that has changed is sent: the driver takes in all of a program's values again once any is set.
    static void SetValue(Uniform& uniform, Sources sources);
    /// Keeps `value` as the uniform's, and tells whether it differs from what was kept.
    static bool Changes(Uniform& uniform, std::span<const float> value);
    static void BindTexture(const Uniform& sampler, Sources sources, Texture* mainTexture, GlTextures& textures);
    static void Fill(Block& block, Sources sources);

    GLuint program;
    std::string failure;
    GLint objectToWorld = -1;
    GLint normalToWorld = -1;
    std::optional<Mat4> lastObjectToWorld;  ///< what the two above hold now
    GLint copiesToWorld = -1;
    int copiesAtOnce = 0;
    std::vector<Uniform> uniforms;
    std::vector<Uniform> samplers;  ///< by texture unit
    std::deque<Block> blocks;       ///< by binding point
};

}  // namespace vt
