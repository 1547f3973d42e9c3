#pragma once

#include <memory>

#include "framework/component/MPBehaviourOf.h"

namespace vt {

class ButtonEffect;
class Image;
struct SmokeData;

/// The tile of a tire smoke on a car's style page. A tap views it and puffs it from the car.
class SmokeItemUI final : public MPBehaviourOf<std::shared_ptr<SmokeData>> {
public:
    Ref<Image> BG;
    OptionalRef<Node> SelectedFrame;
    OptionalRef<Node> OwnedBadge;
    OptionalRef<Node> Glow;
    OptionalRef<vt::ButtonEffect> ButtonEffect;
    OptionalRef<Node> InUse;

    void Assign(std::shared_ptr<SmokeData> smoke) override;
    void Select();
};

}  // namespace vt
