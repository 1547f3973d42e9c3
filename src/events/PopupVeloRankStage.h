#pragma once

#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"
#include "lobby/IPlateHolder.h"
#include "platform/core/math/Color.h"

namespace vt {

class Image;
class ScrollArea;
class SpriteSet;
class Sprite;
class Text;
class UniCardItem;
struct VeloRankDay;
struct VeloRankDayRecord;

/// A seat of a day's ranking: the member, the car and the time, and the gap to the fastest.
class VeloRankStageRecordItem : public MPBehaviourOf<std::shared_ptr<VeloRankDayRecord>>, public IPlateHolder {
public:
    Ref<Text> Number;
    Ref<Image> NumberBG;
    Ref<Image> BG;
    OptionalRef<Image> RewardsBG;
    Ref<Node> PlateParent;
    Ref<Text> ScoreNumber;
    Ref<Node> YouMarker;
    Ref<Node> TimeDifferenceGroup;
    Ref<Text> TimeDifference;
    Ref<Text> Time;
    Ref<UniCardItem> Car;
    std::vector<Color> BGs;
    std::vector<Ref<Sprite>> NumberBGs;  ///< the first places' badges
    std::vector<Color> NumberBGColors;   ///< in turn for the places after them
    std::vector<Color> RewardBGs;

    void Assign(std::shared_ptr<VeloRankDayRecord> record) override;

    void SetPlate(Ref<NamePlate> spawned, Ref<Node> /*target*/) override { plate = spawned; }
    Ref<NamePlate> GetPlate(Ref<Node> /*target*/) const override { return plate; }

private:
    Ref<NamePlate> plate;
};

/// A day of the ranking week: its race and its ranking, and the way to the start.
class PopupVeloRankStage : public MPBehaviourOf<std::shared_ptr<VeloRankDay>> {
public:
    Singleton<PopupVeloRankStage> singleton;
    PopupCapability<PopupVeloRankStage> popup;
    Ref<ScrollArea> Scroll;
    Ref<Text> Title;
    Ref<Text> TypeText;
    Ref<Text> DescText;
    Ref<Image> TypeIcon;
    Ref<Image> ZoneIcon;
    Ref<SpriteSet> TypeIcons;  ///< by type name
    std::vector<Ref<VeloRankStageRecordItem>> Items;

    void Assign(std::shared_ptr<VeloRankDay> day) override;
    void OnRace();
    void OnClose();
};

}  // namespace vt
