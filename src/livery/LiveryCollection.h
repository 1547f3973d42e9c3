#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Ref.h"

namespace vt {

class LiveryPalGroup;
class Sprite;

/// One sticker of the catalogue.
struct LiveryType {
    uint16_t ID = 0;      ///< stored in layers; below the ids of the special colours
    bool Locked = false;  ///< usable only by a player who has unlocked it
    Ref<Sprite> sprite;
    bool hasTransform = false;  ///< unused
    bool flipOnMirror = false;  ///< the mirrored copy keeps the layer's flip, so that lettering stays readable
    OptionalRef<LiveryPalGroup> palettes;  ///< none for a sticker that is plainly tinted

    /// Whether it comes in colour schemes of its own.
    bool HasPalettes() const;
    std::string ToString() const;
};

/// The stickers of one category.
struct LiveryCollection {
    enum class LiveryCategory : int32_t {
        SHAPES,
        CHARACTERS,
        NUMBERS,
        COMPLEX,
        RACING,
        SPONSOR,
        STENCIL,
        VORNESK,
        ART
    };

    LiveryCategory category = LiveryCategory::SHAPES;
    std::vector<std::shared_ptr<LiveryType>> liveries;

    std::string ToString() const;
};

}  // namespace vt
