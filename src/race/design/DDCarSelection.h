#pragma once

#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"

namespace vt {

class Text;
struct Card;

/// A row of the test drive's list. Tapping it starts the race again with its car.
class DDSelectCar final : public MPBehaviourOf<std::shared_ptr<Card>> {
public:
    Ref<Text> text;

    void Assign(std::shared_ptr<Card> card) override;
    void OnTap() const;
};

/// Lets a tuner try any car in a race scene that was opened without a profile. Backspace shows it in a debug build.
class DDCarSelection final : public MPBehaviour {
public:
    void Show();

private:
    VT_DESCRIBED;

    Singleton<DDCarSelection> singleton{{.DisableAtWake = true}};
    std::vector<Ref<DDSelectCar>> items;
};

}  // namespace vt
