#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "framework/component/MPBehaviourOf.h"

namespace vt {

class Image;
class Text;
struct CarRecordSave;

/// One run on the race-pair screen.
class RaceRecordingItem final : public MPBehaviourOf<std::shared_ptr<CarRecordSave>> {
public:
    void Assign(std::shared_ptr<CarRecordSave> run) override;

    bool IsSelected() const { return Selected; }
    void Select(bool selected);
    /// Goes round the car's stock paint, its skins and the player's liveries for it.
    void NextSkin();
    /// The name of the body that the run's car has now.
    std::string Look() const;

private:
    VT_DESCRIBED;

    void OnTap();

    Ref<Image> Car;
    Ref<vt::Text> Text;
    Ref<Image> Glow;

    bool Selected = false;
    size_t selectedSkin = 0;
};

}  // namespace vt
