#pragma once

#include <memory>

#include "framework/component/MPBehaviourOf.h"

namespace vt {

class Image;
class SpriteSet;
class Text;
struct SpecialEffect;

/// A timed effect that the player enjoys, as the lobby shows it.
class EffectItem : public MPBehaviourOf<std::shared_ptr<SpecialEffect>> {
public:
    Ref<Image> Icon;
    OptionalRef<Text> TimeLeft;
    Ref<SpriteSet> Icons;  ///< by the name of the effect's type

    void Assign(std::shared_ptr<SpecialEffect> effect) override;

    /// Tells when the effect ends.
    void OnClick() const;
};

}  // namespace vt
