#include "events/betting/PopupStakeLeaderboard.h"

#include <algorithm>

#include "events/StakeData.h"
#include "events/betting/PopupSpeedStake.h"
#include "framework/popups/PopupSystem.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/controller/Game.h"
#include "game/controller/RemoteSwitches.h"
#include "game/profile/GamePlayer.h"
#include "online/messages/GameMessage.h"
#include "online/network/MVNetwork.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace vt {

VT_CLASS(StakeLeaderboardItem, MPBehaviour, RankingText, NameText, ScoreText, BGImage, RankBGColors, SelfColor);
VT_CLASS(PopupStakeLeaderboard, MPBehaviour, singleton, popup, SelfRankingText, SelfEvent2CountText, LoadingGo);
VT_METHODS(PopupStakeLeaderboard, OnClose);

Color RankBackground(const std::vector<Color>& colors, int32_t ranking) {
    if (colors.empty()) {
        return {};
    }
    const auto last = std::ssize(colors) - 1;
    return colors[ranking < 1 ? last : std::min<int64_t>(ranking - 1, last)];
}

void StakeLeaderboardItem::Assign(std::shared_ptr<StakeRankItemData> row) {
    MPBehaviourOf::Assign(row);
    const bool isSelf = Game::gamePlayer && row->UserId == Game::gamePlayer->CloudKitID;
    SetText(RankingText, std::to_string(row->Ranking));
    SetText(NameText, row->Name);
    SetText(ScoreText, FormatNumber(row->Event2Count));
    if (BGImage) {
        BGImage->SetColor(isSelf ? SelfColor : RankBackground(RankBGColors, row->Ranking));
    }
}

void PopupStakeLeaderboard::Open() {
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    const Ref<PopupStakeLeaderboard> board = Singleton<PopupStakeLeaderboard>::Instance();
    if (!player || !board) {
        return;
    }
    board->popup.popupSystem->HideAllPopups();
    board->Assign(player);
    board->popup.Show();
    board->GetLeaderboardData();
}

void PopupStakeLeaderboard::Assign(std::shared_ptr<GamePlayer> player) {
    MPBehaviourOf::Assign(player);
    const auto own = std::ranges::find(mItemDatas, player->CloudKitID, &StakeRankItemData::UserId);
    SetText(SelfRankingText, selfRanking > 0 ? "#" + std::to_string(selfRanking) : "-");
    SetText(SelfEvent2CountText, FormatNumber(own != mItemDatas.end() ? (*own)->Event2Count : player->Event2));
    AssignSubArray(mItemDatas, mItems);
    popup.HideDelegate = [this] { Unassign(); };
}

void PopupStakeLeaderboard::GetLeaderboardData() {
    SetActiveIfNeeded(LoadingGo, true);
    const auto message = GameMessage::Create(GameMessage::Type::SpeedStakeLeaderboard, TakeBoard,
                                             /*reliable=*/true, /*onlyHTTP=*/Game::ForceChallengeHTTP);
    message->SpeedStakeLeaderboard();
    Singleton<MVNetwork>::DoIfNotNull([&](MVNetwork& network) { network.SendMessage(message); });
}

bool PopupStakeLeaderboard::TakeBoard(ByteView reply) {
    const Ref<PopupStakeLeaderboard> board = Singleton<PopupStakeLeaderboard>::Instance();
    if (!board || reply.empty() || !board->IsAssigned()) {
        return true;
    }
    auto rows = GameMessage::SpeedStakeLeaderboard(reply);
    std::erase(rows, nullptr);
    const std::string& own = board->AssignedTo()->CloudKitID;
    const auto self = std::ranges::find(rows, own, &StakeRankItemData::UserId);
    board->selfRanking = self == rows.end() ? -1 : (*self)->Ranking;
    board->mItemDatas = std::move(rows);
    board->ReAssign();
    SetActiveIfNeeded(board->LoadingGo, false);
    return true;
}

void PopupStakeLeaderboard::OnClose() {
    popup.popupSystem->HideAllPopups();
    PopupSpeedStake::Open();
}

}  // namespace vt
