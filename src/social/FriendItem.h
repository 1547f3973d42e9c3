#pragma once

#include <memory>

#include "framework/component/MPBehaviourOf.h"
#include "lobby/IPlateHolder.h"

namespace vt {

class Text;
struct FriendData;

/// A friend in the friend list: their plate, when they last raced, and a button that ends the friendship.
class FriendItem : public MPBehaviourOf<std::shared_ptr<FriendData>>, public IPlateHolder {
public:
    Ref<Node> PlateParent;
    OptionalRef<Text> ActiveTime;

    void Assign(std::shared_ptr<FriendData> friendData) override;
    /// Asks first.
    void Remove();

    void SetPlate(Ref<NamePlate> held, Ref<Node> target) override;
    Ref<NamePlate> GetPlate(Ref<Node> target) const override;

private:
    Ref<NamePlate> plate;
};

}  // namespace vt
