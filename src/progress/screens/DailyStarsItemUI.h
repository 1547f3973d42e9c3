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
class UniCardItem;
struct DailyStarsRecord;

/// One participant of the daily stars challenge: place, plate, time behind the leader and stars.
class DailyStarsItemUI : public MPBehaviourOf<std::shared_ptr<DailyStarsRecord>>, public IPlateHolder {
public:
    std::vector<Ref<Image>> Stars;
    Ref<Node> NamePlateParent;
    Ref<Image> BG;
    Ref<Image> NumberBG;
    Ref<Text> Number;
    Ref<Node> TimeGroup;
    Ref<Text> Time;
    Ref<Node> TimeDifferenceGroup;
    Ref<Text> TimeDifference;
    OptionalRef<UniCardItem> Car;
    Ref<Node> YouMarker;
    std::vector<Color> BGs;              ///< by place, in turn
    std::vector<Ref<Sprite>> NumberBGs;  ///< of the first places
    std::vector<Color> NumberBGColors;   ///< of the other places, in turn

    void Assign(std::shared_ptr<DailyStarsRecord> record) override;

    void SetPlate(Ref<NamePlate> spawned, Ref<Node> /*target*/) override { plate = spawned; }
    Ref<NamePlate> GetPlate(Ref<Node> /*target*/) const override { return plate; }

private:
    void ShowPlace(int32_t place) const;
    void ShowTimes(const DailyStarsRecord& record) const;

    Ref<NamePlate> plate;
};

}  // namespace vt
