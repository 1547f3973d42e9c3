#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math/Color.h"
#include "platform/scene/Ref.h"

namespace vt {

class Texture;
class VolumeTexture;

/// Values for shaders, each under the name of its uniform, and the keywords that choose among a shader's variants.
class ShaderValues {
public:
    template <class Value>
    using Table = std::map<std::string, Value, std::less<>>;

    Table<float> numbers;
    Table<Color> colors;
    Table<Vec4> vectors;
    Table<Mat4> matrices;
    /// For a `vec4` array, or for a uniform block of that name which holds one. Long arrays need the block, which may
    /// also hold a `uvec4` array: its words are the floats' bits.
    Table<std::vector<Vec4>> arrays;
    Table<Ref<Texture>> textures;
    Table<Ref<VolumeTexture>> volumes;
    std::vector<std::string> keywords;

    bool HasKeyword(std::string_view keyword) const;
    void SetKeyword(std::string_view keyword, bool on);
};

}  // namespace vt
