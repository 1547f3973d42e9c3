#pragma once

#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "lobby/IPlateHolder.h"
#include "platform/core/math/Color.h"

namespace vt {

class Image;
class NamePlate;
class Sprite;
class Text;
class UniAmountUI;
class UniCardItem;
struct SpeedHunterRecord;

/// One seat of a time-trial room's standings: place, the reward that the place pays, plate, car, and time behind the
/// leader. An empty seat shows only its place and reward.
class SpeedHunterItem : public MPBehaviourOf<std::shared_ptr<SpeedHunterRecord>>, public IPlateHolder {
public:
    Ref<Image> BG;
    Ref<Image> NumberBG;
    Ref<Text> Number;
    Ref<Node> YouMarker;
    std::vector<Ref<UniAmountUI>> Rewards;
    Ref<Image> RewardsBG;
    Ref<Node> NamePlateParent;
    Ref<Node> TimeDifferenceGroup;
    Ref<Text> TimeDifference;
    Ref<Text> Time;
    Ref<UniCardItem> Car;
    std::vector<Color> BGs;              ///< by place, in turn; at least one
    std::vector<Ref<Sprite>> NumberBGs;  ///< of the first places
    std::vector<Color> NumberBGColors;   ///< of the other places, in turn; at least one
    std::vector<Color> RewardBGs;        ///< by place, in turn; at least one

    void Assign(std::shared_ptr<SpeedHunterRecord> record) override;

    void SetPlate(Ref<NamePlate> spawned, Ref<Node> /*target*/) override { plate = spawned; }
    Ref<NamePlate> GetPlate(Ref<Node> /*target*/) const override { return plate; }

private:
    void ShowPlace(int32_t index, int32_t place) const;
    void ShowPlate(const SpeedHunterRecord& record);
    void ShowTimes(const SpeedHunterRecord& record) const;

    Ref<NamePlate> plate;
};

}  // namespace vt
