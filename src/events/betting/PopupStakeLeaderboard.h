#pragma once

#include <memory>
#include <vector>

#include "events/betting/StakeStandings.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"
#include "game/amounts/UniAmount.h"
#include "platform/core/codec/Bytes.h"
#include "platform/core/math/Color.h"

namespace vt {

class GamePlayer;
class Image;
class NamePlate;
class Node;
class Text;
struct StakeRankItemData;

/// One row of the betting event's board, below its leading three: the rank, the bettor's plate and the medals.
class StakeLeaderboardItem : public MPBehaviourOf<std::shared_ptr<StakeRankItemData>>, public IPlateHolder {
public:
    Ref<Text> RankingText;
    Ref<Text> ScoreText;
    Ref<Node> NamePlateParent;
    Ref<Image> BGImage;
    Color SelfColor;
    Color OtherColor;

    void Assign(std::shared_ptr<StakeRankItemData> row) override;

    void SetPlate(Ref<vt::NamePlate> plate, Ref<Node> /*target*/) override { NamePlate = plate; }
    Ref<vt::NamePlate> GetPlate(Ref<Node> /*target*/) const override { return NamePlate; }

private:
    Ref<vt::NamePlate> NamePlate;
};

/// The betting event's bettors by the medals that they have won, which the server sends each time it is opened: the
/// leading three apart, the player's own place and the rest in a list. The top bar stays above it.
class PopupStakeLeaderboard : public StakeStandings {
public:
    /// The top bar's counters while the board is shown.
    static const std::vector<UniAmount> TopBarContext;

    Singleton<PopupStakeLeaderboard> singleton;
    PopupCapability<PopupStakeLeaderboard> popup;
    Ref<Node> LoadingGo;
    std::vector<Ref<StakeLeaderboardItem>> mItems;

    static void Open();
    void Assign(std::shared_ptr<GamePlayer> player) override;
    void OnClose();

    /// Always true; a reply for a popup that is gone is dropped.
    static bool TakeBoard(ByteView reply);

private:
    void GetLeaderboardData();
    void UpdateTopBarUI() const;
    void UpdateSelf(const GamePlayer& player);

    std::vector<std::shared_ptr<StakeRankItemData>> mTop3ItemDatas;
    std::vector<std::shared_ptr<StakeRankItemData>> mItemDatas;  ///< the rows after the leading three
    int32_t selfRanking = 0;  ///< 0 until the board came, -1 when the player is not on it
};

}  // namespace vt
