#pragma once

#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "lobby/IPlateHolder.h"
#include "platform/core/math/Color.h"

namespace vt {

class Image;
class Sprite;
class Text;
class UniAmountUIGroup;
struct VeloRankRecord;

/// A seat of the week's standings: its place, the member's plate, points and rewards.
class VeloRankRecordItem : public MPBehaviourOf<std::shared_ptr<VeloRankRecord>>, public IPlateHolder {
public:
    Ref<Text> Number;
    Ref<Image> NumberBG;
    Ref<Image> BG;
    Ref<Node> PlateParent;
    Ref<Text> ScoreNumber;
    OptionalRef<Image> RewardsBG;
    Ref<UniAmountUIGroup> Rewards;
    Ref<Node> RewardsCover;
    Ref<Node> YouMarker;
    Ref<Node> TimeGroup;
    Ref<Text> TimeText;
    std::vector<Color> BGs;
    std::vector<Ref<Sprite>> NumberBGs;  ///< the first places' badges
    std::vector<Color> NumberBGColors;   ///< in turn for the places after them
    std::vector<Color> RewardBGs;

    void Assign(std::shared_ptr<VeloRankRecord> record) override;

    void SetPlate(Ref<NamePlate> spawned, Ref<Node> /*target*/) override { plate = spawned; }
    Ref<NamePlate> GetPlate(Ref<Node> /*target*/) const override { return plate; }

private:
    Ref<NamePlate> plate;
};

/// One part of the standings: those who move up, stay, or move down.
class VeloRankRecordSection : public MPBehaviourOf<std::vector<std::shared_ptr<VeloRankRecord>>> {
public:
    int32_t Offset = 0;  ///< the sibling place of the first row
    std::vector<Ref<VeloRankRecordItem>> Items;

    void Assign(std::vector<std::shared_ptr<VeloRankRecord>> records) override;
};

}  // namespace vt
