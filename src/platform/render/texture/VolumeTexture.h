#pragma once

#include <vector>

#include "platform/core/math/Color.h"
#include "platform/scene/content/Assets.h"

namespace vt {

/// A cube of colours for a `sampler3D`, such as a grading table. It is blended, clamped, and never changes.
class VolumeTexture final : public Asset {
public:
    /// Takes size³ texels: x runs fastest, then y, then z.
    VolumeTexture(int size, std::vector<ColorBytes> texels);

    int Size() const { return size; }
    const std::vector<ColorBytes>& Texels() const { return texels; }

private:
    int size;
    std::vector<ColorBytes> texels;
};

}  // namespace vt
