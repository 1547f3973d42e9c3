#pragma once

#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"
#include "platform/core/codec/Bytes.h"
#include "platform/core/math/Color.h"

namespace vt {

class GamePlayer;
class Image;
class Node;
class Text;
struct StakeRankItemData;

/// The colour of a rank's background: one for each leading rank, and the last for every other rank. A rank below 1,
/// which the server should not send, counts as one of the others.
Color RankBackground(const std::vector<Color>& colors, int32_t ranking);

/// One row of the betting event's board.
class StakeLeaderboardItem : public MPBehaviourOf<std::shared_ptr<StakeRankItemData>> {
public:
    Ref<Text> RankingText;
    Ref<Text> NameText;
    Ref<Text> ScoreText;
    Ref<Image> BGImage;
    std::vector<Color> RankBGColors;
    Color SelfColor;

    void Assign(std::shared_ptr<StakeRankItemData> row) override;
};

/// The betting event's bettors by the medals that they have won, which the server sends each time it is opened.
class PopupStakeLeaderboard : public MPBehaviourOf<std::shared_ptr<GamePlayer>> {
public:
    Singleton<PopupStakeLeaderboard> singleton;
    PopupCapability<PopupStakeLeaderboard> popup;
    Ref<Text> SelfRankingText;
    Ref<Text> SelfEvent2CountText;
    Ref<Node> LoadingGo;
    std::vector<Ref<StakeLeaderboardItem>> mItems;

    static void Open();
    void Assign(std::shared_ptr<GamePlayer> player) override;
    void OnClose();

    /// Always true; a reply for a popup that is gone is dropped.
    static bool TakeBoard(ByteView reply);

private:
    void GetLeaderboardData();

    std::vector<std::shared_ptr<StakeRankItemData>> mItemDatas;
    int32_t selfRanking = 0;  ///< 0 until the board came, -1 when the player is not on it
};

}  // namespace vt
