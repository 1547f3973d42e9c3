/*
 * Compiles and links one variant of a shader, lists what the linked program takes, and feeds it
 * values. The constructor sorts the active uniforms into plain ones, samplers and blocks, and
 * keeps the per-draw matrices apart; Use then makes the program current and walks these lists,
 * looking each name up in the sources. The matrix setters act on the current program, so Use must
 * come before them. What was last sent is kept beside each plain uniform and block, so that an
 * unchanged value costs a comparison and no upload.
 */
#include "platform/render/gl/GlProgram.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/text/Strings.h"
#include "platform/render/gl/GlTextures.h"
#include "platform/render/material/Material.h"

namespace vt {
namespace {

/// Compared by their bits: a block may carry words in the floats, and a word may read as a float that equals nothing,
/// so that it would seem to change at every use.
template <class T>
bool SameBits(std::span<const T> a, std::span<const T> b) {
    return std::ranges::equal(std::as_bytes(a), std::as_bytes(b));
}

// These three are set draw by draw through their own setters, so ListUniforms keeps them out of
// the lists that are filled from the sources.
constexpr std::string_view kObjectToWorld = "uObjectToWorld";
constexpr std::string_view kNormalToWorld = "uNormalToWorld";
constexpr std::string_view kCopiesToWorld = "uCopiesToWorld";

/// Holds a name or the compiler's messages. OpenGL cuts what does not fit.
using TextBuffer = std::array<char, 2048>;

// `table` picks which map of each source is searched. The result points into that source, so it
// holds only while the map is left alone; null means that no source has the name.
template <class Value>
const Value* Find(GlProgram::Sources sources, ShaderValues::Table<Value> ShaderValues::* table,
                  const std::string& name) {
    for (const ShaderValues* source : sources) {
        if (const auto found = (source->*table).find(name); found != (source->*table).end()) {
            return &found->second;
        }
    }
    return nullptr;
}

/// A colour and a vector may stand in for each other.
Vec4 FindVector(GlProgram::Sources sources, const std::string& name, Vec4 fallback) {
    // Sources come before kinds: a vector in the first source beats a colour in the second, and
    // only within one source does the colour win.
    for (const ShaderValues* source : sources) {
        if (const auto color = source->colors.find(name); color != source->colors.end()) {
            return color->second.ToVec4();
        }
        if (const auto vector = source->vectors.find(name); vector != source->vectors.end()) {
            return vector->second;
        }
    }
    return fallback;
}

/// Cut, or filled up with zeros.
std::vector<Vec4> FindArray(GlProgram::Sources sources, const std::string& name, size_t length) {
    const std::vector<Vec4>* found = Find(sources, &ShaderValues::arrays, name);
    std::vector<Vec4> array = found != nullptr ? *found : std::vector<Vec4>();
    // With a length of 3, five given vectors lose their last two, and a single one is followed by
    // two of zeros. A name that is not found gives zeros throughout.
    array.resize(length);
    return array;
}

// Goes with the kinds that BindTexture tells apart: a sampler type left out here would be listed
// as a plain uniform and reach SetValue.
bool IsSampler(GLenum type) {
    return type == GL_SAMPLER_2D || type == GL_SAMPLER_3D || type == GL_SAMPLER_2D_SHADOW;
}

}  // namespace

GlProgram::GlProgram(const Shader& shader, Shader::Variant variant) : program(glCreateProgram()) {
    Attach(shader, Shader::Stage::Vertex, variant);
    Attach(shader, Shader::Stage::Fragment, variant);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A stage that failed to compile makes the link fail too, so this one check covers both
    // stages, and `failure` already holds their messages.
    if (linked == GL_FALSE) {
        TextBuffer messages{};
        glGetProgramInfoLog(program, messages.size(), nullptr, messages.data());
        failure = fmt::format("{} does not compile:\n{}{}", Join(shader.Files(), ", "), failure, messages.data());
        return;
    }

    // Compilers may leave warnings even when they succeed, and any text left here would mark the
    // program as unusable.
    failure.clear();
    ListUniforms(shader);
    ListBlocks();
}

GlProgram::~GlProgram() {
    glDeleteProgram(program);
}

void GlProgram::Use(Sources sources, Texture* mainTexture, GlTextures& textures) {
    glUseProgram(program);
    for (Uniform& uniform : uniforms) {
        SetValue(uniform, sources);
    }
    // A sampler's place in the list is its texture unit. The unit must be active before
    // BindTexture runs, since the textures are bound to whichever unit is active.
    for (size_t unit = 0; unit < samplers.size(); ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glUniform1i(samplers[unit].location, unit);
        BindTexture(samplers[unit], sources, mainTexture, textures);
    }
    for (size_t point = 0; point < blocks.size(); ++point) {
        // This also binds the buffer to the general GL_UNIFORM_BUFFER target, which is where Fill
        // uploads. Filling first would write into another block's buffer.
        glBindBufferBase(GL_UNIFORM_BUFFER, point, blocks[point].buffer);
        Fill(blocks[point], sources);
    }
}

void GlProgram::SetObjectToWorld(const Mat4& matrix) {
    // Setting a uniform makes the driver take in all of the program's values again before the next draw, though they
    // are the same: as they are for the pieces of a landscape, which all stand at the world's origin.
    if (std::exchange(lastObjectToWorld, matrix) == matrix) {
        return;
    }
    glUniformMatrix4fv(objectToWorld, 1, GL_FALSE, glm::value_ptr(matrix));
    if (normalToWorld >= 0) {
        // The cofactors keep a normal upright on its face under an uneven scale, and a mirror turns it round.
        const glm::mat3 axes(matrix);
        // The cofactors are the inverse transpose times the determinant, found without a division,
        // so a scale of zero does no harm here. A scale of (2, 1, 1) gives (1, 2, 2) on the
        // diagonal; the length of a normal is not kept.
        const glm::mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]),
                                  glm::cross(axes[0], axes[1]));
        // Under a mirror the determinant is negative and would flip each normal. For a scale of
        // (-1, 1, 1) the cofactors are (1, -1, -1); negated, they give (-1, 1, 1), which turns
        // only the mirrored axis.
        const glm::mat3 normals = glm::determinant(axes) < 0 ? -cofactors : cofactors;
        glUniformMatrix3fv(normalToWorld, 1, GL_FALSE, glm::value_ptr(normals));
    }
}

// The span must not be empty, as its first matrix is read for the address. Nothing is compared
// with the last call, so each call sends its matrices.
void GlProgram::SetCopiesToWorld(std::span<const Mat4> matrices) const {
    glUniformMatrix4fv(copiesToWorld, static_cast<GLsizei>(matrices.size()), GL_FALSE,
                       glm::value_ptr(matrices.front()));
}

void GlProgram::Attach(const Shader& shader, Shader::Stage stage, Shader::Variant variant) {
    const GLuint object = glCreateShader(stage == Shader::Stage::Vertex ? GL_VERTEX_SHADER : GL_FRAGMENT_SHADER);
    const std::string source = shader.Source(stage, variant);
    const char* text = source.c_str();
    glShaderSource(object, 1, &text, nullptr);
    glCompileShader(object);

    TextBuffer messages{};
    glGetShaderInfoLog(object, messages.size(), nullptr, messages.data());
    // Appended, not assigned, so that the messages of the vertex stage survive those of the
    // fragment stage.
    failure += messages.data();

    // The object lives on for as long as the program holds it.
    glAttachShader(program, object);
    glDeleteShader(object);
}

void GlProgram::ListUniforms(const Shader& shader) {
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        TextBuffer name{};
        Uniform uniform;
        glGetActiveUniform(program, index, name.size(), nullptr, &uniform.length, &uniform.type, name.data());
        // OpenGL reports an array by its first element, as in `uCopiesToWorld[0]`, while the
        // sources and the shader's defaults are asked for the plain name. The location is still
        // looked up under the reported name.
        uniform.name = Replace(name.data(), "[0]", "");
        uniform.location = glGetUniformLocation(program, name.data());
        uniform.fallback = shader.DefaultOf(uniform.name);

        // Members of a uniform block are listed as active too, but have no location; their values
        // travel in the block's buffer.
        const bool isInBlock = uniform.location < 0;
        if (uniform.name == kObjectToWorld) {
            objectToWorld = uniform.location;
        } else if (uniform.name == kNormalToWorld) {
            normalToWorld = uniform.location;
        } else if (uniform.name == kCopiesToWorld) {
            copiesToWorld = uniform.location;
            copiesAtOnce = uniform.length;
        } else if (!isInBlock) {
            (IsSampler(uniform.type) ? samplers : uniforms).push_back(std::move(uniform));
        }
    }
}

void GlProgram::ListBlocks() {
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORM_BLOCKS, &count);
    for (GLint index = 0; index < count; ++index) {
        TextBuffer name{};
        GLint bytes = 0;
        glGetActiveUniformBlockName(program, index, name.size(), nullptr, name.data());
        glGetActiveUniformBlockiv(program, index, GL_UNIFORM_BLOCK_DATA_SIZE, &bytes);
        // The block's index serves as its binding point and as its place in `blocks`, so that Use
        // can bind by position.
        glUniformBlockBinding(program, index, index);

        // A Block owns a buffer name that can be neither copied nor moved, so it is built in place
        // in a deque, which does not relocate its elements as it grows.
        Block& block = blocks.emplace_back();
        block.name = name.data();
        // A block of 64 bytes holds 4 vectors. The contents mirror the buffer from the start, so
        // the first Fill can already compare against them.
        block.contents.resize(bytes / sizeof(Vec4));
        glBindBuffer(GL_UNIFORM_BUFFER, block.buffer);
        glBufferData(GL_UNIFORM_BUFFER, bytes, block.contents.data(), GL_DYNAMIC_DRAW);
    }
}

void GlProgram::SetValue(Uniform& uniform, Sources sources) {
    if (uniform.type == GL_FLOAT) {
        const float* number = Find(sources, &ShaderValues::numbers, uniform.name);
        const float value = number != nullptr ? *number : uniform.fallback.x;
        if (Changes(uniform, std::span(&value, 1))) {
            glUniform1f(uniform.location, value);
        }
    } else if (uniform.type == GL_FLOAT_MAT4) {
        const Mat4* matrix = Find(sources, &ShaderValues::matrices, uniform.name);
        const Mat4 value = matrix != nullptr ? *matrix : Mat4();
        if (Changes(uniform, std::span(glm::value_ptr(value), 16))) {
            glUniformMatrix4fv(uniform.location, 1, GL_FALSE, glm::value_ptr(value));
        }
    } else if (uniform.length > 1) {
        // An array has no default from the shader: where no source names it, zeros are sent. The
        // length is above 1 here, so `front` has an element to return.
        const std::vector<Vec4> array = FindArray(sources, uniform.name, uniform.length);
        if (Changes(uniform, std::span(glm::value_ptr(array.front()), array.size() * 4))) {
            glUniform4fv(uniform.location, uniform.length, glm::value_ptr(array.front()));
        }
    } else {
        const Vec4 vector = FindVector(sources, uniform.name, uniform.fallback);
        const auto set = uniform.type == GL_FLOAT_VEC2   ? glUniform2fv
                         : uniform.type == GL_FLOAT_VEC3 ? glUniform3fv
                                                         : glUniform4fv;
        // All four components are compared and kept, even for a shorter vector, of which OpenGL
        // reads just the first two or three.
        if (Changes(uniform, std::span(glm::value_ptr(vector), 4))) {
            set(uniform.location, 1, glm::value_ptr(vector));
        }
    }
}

bool GlProgram::Changes(Uniform& uniform, std::span<const float> value) {
    // `held` is empty until the first value arrives, so that value differs by its length and is
    // sent, even when it is zero.
    if (SameBits(value, std::span<const float>(uniform.held))) {
        return false;
    }
    uniform.held.assign(value.begin(), value.end());
    return true;
}

void GlProgram::BindTexture(const Uniform& sampler, Sources sources, Texture* mainTexture, GlTextures& textures) {
    if (sampler.type == GL_SAMPLER_2D_SHADOW) {
        textures.BindShadowMap();
    } else if (sampler.type == GL_SAMPLER_3D) {
        const Ref<VolumeTexture>* volume = Find(sources, &ShaderValues::volumes, sampler.name);
        textures.BindVolume(volume != nullptr ? volume->Get() : nullptr);
    } else if (mainTexture != nullptr && sampler.name == Material::kMainTexture) {
        textures.Bind(mainTexture);
    } else {
        const Ref<Texture>* texture = Find(sources, &ShaderValues::textures, sampler.name);
        textures.Bind(texture != nullptr ? texture->Get() : nullptr);
    }
}

void GlProgram::Fill(Block& block, Sources sources) {
    // FindArray returns as many vectors as the block holds, so the buffer keeps its size whatever
    // the sources give.
    std::vector<Vec4> wanted = FindArray(sources, block.name, block.contents.size());
    if (!SameBits(std::span<const Vec4>(wanted), std::span<const Vec4>(block.contents))) {
        block.contents = std::move(wanted);
        glBufferData(GL_UNIFORM_BUFFER, std::span(block.contents).size_bytes(), block.contents.data(), GL_DYNAMIC_DRAW);
    }
}

}  // namespace vt
