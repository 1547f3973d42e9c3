/*
 * Copies materials and looks up the values that a draw needs. A lookup tries the material's own
 * table first and then the default from the shader's file, so a number, colour or vector without
 * an own value needs the shader to be set. Textures have no such default and come back as an empty
 * reference.
 */
#include "platform/render/material/Material.h"

#include "platform/core/reflect/Describe.h"
#include "platform/render/texture/Texture.h"

namespace vt {

VT_ENUM(Blend, Opaque, Alpha, Premultiplied, Additive, Multiply);
VT_ENUM(Faces, Front, Back, Both);
VT_CLASS(Material, Asset, shader, numbers, colors, vectors, textures, keywords, queue, blend, faces, depthTest,
         depthWrite, depthOffset);

Ref<Material> Material::Copy() const {
    Material& copy = *Assets::Create<Material>();
    // References are copied as they are, so the copy shares the shader and textures with its
    // source.
    reflect::DeepCopy(reflect::ClassOf<Material>(), this, &copy, [](const reflect::Type&, const void* from, void* to) {
        *static_cast<AnyRef*>(to) = *static_cast<const AnyRef*>(from);
    });
    // Some kinds of value can be set only by code, and are not in the field list.
    static_cast<ShaderValues&>(copy) = *this;
    copy.SetName(Name());
    return copy;
}

float Material::NumberOf(std::string_view name) const {
    const auto own = numbers.find(name);
    return own != numbers.end() ? own->second : shader->DefaultOf(name).x;
}

Color Material::ColorOf(std::string_view name) const {
    if (const auto own = colors.find(name); own != colors.end()) {
        return own->second;
    }
    // A colour without an entry of its own may still be set as a vector, which comes ahead of the
    // shader's default.
    const Vec4 channels = VectorOf(name);
    return {channels.x, channels.y, channels.z, channels.w};
}

Vec4 Material::VectorOf(std::string_view name) const {
    const auto own = vectors.find(name);
    return own != vectors.end() ? own->second : shader->DefaultOf(name);
}

Ref<Texture> Material::TextureOf(std::string_view name) const {
    const auto own = textures.find(name);
    return own != textures.end() ? own->second : Ref<Texture>();
}

}  // namespace vt
