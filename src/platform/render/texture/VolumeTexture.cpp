/*
 * Takes over a cube's texels and rejects any count but size cubed: size 16 needs exactly 4096.
 */
#include "platform/render/texture/VolumeTexture.h"

#include <stdexcept>

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(VolumeTexture, Asset);

VolumeTexture::VolumeTexture(int size, std::vector<ColorBytes> texels) : size(size), texels(std::move(texels)) {
    // Widened first, since 2048 cubed overflows an int.
    if (size < 1 || std::ssize(this->texels) != int64_t{size} * size * size) {
        throw std::invalid_argument("The texels do not fill the volume texture");
    }
}

}  // namespace vt
