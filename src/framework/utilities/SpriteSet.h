#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/utilities/NameToIdx.h"
#include "platform/scene/content/Assets.h"

namespace vt {

class Sprite;

/// Sprites that are looked up by their names, in any case, or played in order as an animation.
class SpriteSet : public Asset {
public:
    std::vector<OptionalRef<Sprite>> Set;
    float FPS = 0;
    OptionalRef<Sprite> Fallback;  ///< for every look-up that fails

    Ref<Sprite> Get(std::string_view spriteName) const;
    /// An empty slot stays empty; only an index outside the set gives the fallback.
    Ref<Sprite> Get(int index) const;
    /// The sprite of the first name that has one of its own.
    Ref<Sprite> Get(std::span<const std::string> spriteNames) const;

private:
    // Run-time state.
    mutable std::optional<NameToIdx> byName;
};

}  // namespace vt
