#pragma once

#include <functional>
#include <string>

#include "framework/component/MPBehaviourOf.h"
#include "lobby/IPlateHolder.h"

namespace vt {

class ButtonEffect;
class Image;

/// One design in the list of name plates, bound to its name and titled with it.
class PlateSelectionItem : public MPBehaviourOf<std::string>, public IPlateHolder {
public:
    Ref<Image> Glow;
    OptionalRef<Node> LoadingObject;
    Ref<Node> NewBadge;  ///< the list switches it
    Ref<ButtonEffect> Effect;
    std::function<void(PlateSelectionItem&)> clicked;

    void Assign(std::string plateName) override;
    /// It shows once the plate is there.
    void SetSelected(bool selected);
    void OnClick();

    void SetPlate(Ref<NamePlate> held, Ref<Node> target) override;
    Ref<NamePlate> GetPlate(Ref<Node> target) const override;

private:
    Ref<NamePlate> plate;
    bool shouldBeSelected = false;
};

}  // namespace vt
