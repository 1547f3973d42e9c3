#pragma once

#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"

namespace vt {

class LiverySkinItem;
class Text;
struct LiverySetup;

/// The liveries of one car, as tiles under the car's name, with a way to the car's details. A ready list widget:
/// whoever lists liveries by car binds one to each car's liveries.
class LiveriesSection final : public MPBehaviourOf<std::vector<std::shared_ptr<LiverySetup>>> {
public:
    Ref<Text> SectionName;

    // Run-time state.
    std::vector<Ref<LiverySkinItem>> items;

    /// Takes the car's name from the skin of the first livery; the tiles are bound whatever that skin is.
    void Assign(std::vector<std::shared_ptr<LiverySetup>> liveries) override;
    /// Opens the car's details on the player's card of it, or on a new one.
    void OnGoTo();
};

}  // namespace vt
