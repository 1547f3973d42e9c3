#pragma once

#include <string>

#include "platform/render/material/Shader.h"
#include "platform/render/material/ShaderValues.h"
#include "platform/scene/content/Assets.h"

namespace vt {

enum class Blend { Opaque, Alpha, Premultiplied, Additive, Multiply };
enum class Faces { Front, Back, Both };

/// How a surface is drawn: a shader, its values (`material.colors["_Color"] = ...`), and how the result meets what is
/// there already. Content has "lit", "unlit", "sprite", "additive", "interface" and "sky" to name or to start from.
class Material final : public Asset, public ShaderValues {
public:
    static constexpr std::string_view kContentFolder = "materials";

    static constexpr int kOpaqueQueue = 2000;
    /// From here on things are drawn after the sky, the farthest first. Before it, the nearest are first.
    static constexpr int kFirstBlendedQueue = 2500;
    static constexpr int kTransparentQueue = 3000;

    /// The basic shaders' colour and texture. Sprites and batches put their own texture in its place.
    static inline const std::string kMainColor = "_Color";
    static inline const std::string kMainTexture = "_MainTex";

    Ref<Shader> shader;
    int queue = kOpaqueQueue;  ///< lower ones are drawn earlier
    Blend blend = Blend::Opaque;
    Faces faces = Faces::Front;
    bool depthTest = true;
    bool depthWrite = true;
    float depthOffset = 0;  ///< in steps of the depth buffer; a negative one lifts a decal off its ground

    Material() = default;
    explicit Material(Ref<Shader> shader) : shader(shader) {}

    /// A new material, which the caller destroys.
    Ref<Material> Copy() const;

    // The material's own value, or else the shader's default.
    float NumberOf(std::string_view name) const;
    Color ColorOf(std::string_view name) const;
    Vec4 VectorOf(std::string_view name) const;
    Ref<Texture> TextureOf(std::string_view name) const;
};

}  // namespace vt
