#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "lobby/IPlateHolder.h"
#include "platform/core/math/Color.h"

namespace vt {

class GamePlayer;
class Image;
class NamePlate;
class Sprite;
class Text;
struct StakeRankItemData;

/// Which rank background a rank wears: one for each leading rank, and the last for every other rank. A rank below
/// 1, which the server should not send, counts as one of the others. None without backgrounds.
std::optional<size_t> RankBackgroundIndex(size_t count, int32_t ranking);

/// The leading bettors of the betting event, each on their name plate with their medals, and the player's own place
/// below them. The event's page and its board both show them. A plate's shadow waits until the plate has come.
class StakeStandings : public MPBehaviourOf<std::shared_ptr<GamePlayer>>, public IPlateHolder {
public:
    std::vector<Ref<Node>> PlateParents;               ///< where each leading place's plate goes
    std::vector<Ref<Node>> PlateParentsPlacelholders;  ///< stand in for a place that nobody holds
    std::vector<Ref<Node>> PlateShadow;
    std::vector<Ref<Text>> Event2CountTexts;
    Ref<Text> SelfRankingText;
    Ref<Text> SelfEvent2CountText;
    Ref<Node> SelfPlateShadow;
    Ref<Node> SelfPlateParent;
    Ref<Image> SelfRankBGImage;
    std::vector<Ref<Sprite>> RankBGSprites;  ///< by rank from 1, the last for every rank beyond
    std::vector<Color> RankBGColors;

    void SetPlate(Ref<NamePlate> plate, Ref<Node> target) override;
    Ref<NamePlate> GetPlate(Ref<Node> target) const override;

protected:
    /// Puts `rows` into the leading places in order; a place without a row shows its stand-in and "-".
    void ShowLeaders(std::span<const std::shared_ptr<StakeRankItemData>> rows, bool asCurrency);
    /// The player's own place, with the rank text given and the background of `ranking`.
    void ShowSelf(const GamePlayer& player, int32_t ranking, const std::string& rankText);

private:
    std::vector<Ref<NamePlate>> Plates;
    Ref<NamePlate> SelfNamePlate;
    std::vector<std::string> LastPlateNames;
    std::string SelfPlateName;
};

}  // namespace vt
