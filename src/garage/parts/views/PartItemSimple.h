#pragma once

#include <memory>

#include "framework/component/MPBehaviourOf.h"

namespace vt {

class Image;
class SpriteSet;
struct PartInstance;

/// A part as a plain square of its rarity with its icon, for rows too small for pips and marks.
class PartItemSimple final : public MPBehaviourOf<std::shared_ptr<PartInstance>> {
public:
    Ref<Image> BG;
    Ref<Image> Icon;
    Ref<SpriteSet> BGSprites;  ///< a background for each rarity

    /// A part that the settings do not know shows as an empty square.
    void Assign(std::shared_ptr<PartInstance> part) override;
};

}  // namespace vt
