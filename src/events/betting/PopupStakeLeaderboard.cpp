/*
 * Shows the betting event's board, from the request to the rows on screen. Open binds the current
 * player, draws what the popup still holds and asks the server for a fresh board. TakeBoard stores
 * the reply on the popup singleton as leading rows, remaining rows and own rank, then calls
 * ReAssign, so all drawing stays in Assign. Hiding the popup unbinds it and returns the top bar.
 */
#include "events/betting/PopupStakeLeaderboard.h"

#include <algorithm>

#include "events/StakeData.h"
#include "events/betting/PopupSpeedStake.h"
#include "framework/popups/PopupSystem.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/LHelp.h"
#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "game/controller/RemoteSwitches.h"
#include "game/profile/GamePlayer.h"
#include "lobby/NamePlate.h"
#include "lobby/TopBarUI.h"
#include "online/messages/GameMessage.h"
#include "online/network/MVNetwork.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace vt {

VT_CLASS(StakeLeaderboardItem, MPBehaviour, RankingText, ScoreText, NamePlateParent, BGImage, SelfColor, OtherColor);
VT_CLASS(PopupStakeLeaderboard, StakeStandings, singleton, popup, LoadingGo);
VT_METHODS(PopupStakeLeaderboard, OnClose);

namespace {

constexpr size_t kLeadingRows = 3;
/// The rank of a player whom the board does not hold.
constexpr std::string_view kBeyondTheRows = "200+";

}  // namespace

const std::vector<UniAmount> PopupStakeLeaderboard::TopBarContext{UniAmount::Currency(UniIDs::Event1, 0),
                                                                  UniAmount::Currency(UniIDs::Event3, 0)};

void StakeLeaderboardItem::Assign(std::shared_ptr<StakeRankItemData> row) {
    MPBehaviourOf::Assign(row);
    // Without a current profile no row counts as the player's own, and each one takes OtherColor.
    const bool isSelf = Game::gamePlayer && row->UserId == Game::gamePlayer->CloudKitID;
    BGImage->SetColor(isSelf ? SelfColor : OtherColor);
    SetText(ScoreText, LHelp::FormatCurrency(row->Event2Count));
    SetText(RankingText, std::to_string(row->Ranking));
    NamePlate::SpawnInto(this, *this, NamePlateParent,
                         {.plateName = row->Plate, .userID = row->UserId, .text = row->Name, .onlyWhenVisible = true});
}

void PopupStakeLeaderboard::Open() {
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    const Ref<PopupStakeLeaderboard> board = Singleton<PopupStakeLeaderboard>::Instance();
    if (!player || !board) {
        return;
    }
    // This has to come before Show, because afterwards it would hide the board as well.
    board->popup.popupSystem->HideAllPopups();
    // The rows and rank of an earlier opening are still in the members, so they are drawn until
    // the new reply replaces them.
    board->Assign(player);
    board->popup.Show();
    board->UpdateTopBarUI();
    board->GetLeaderboardData();
}

void PopupStakeLeaderboard::Assign(std::shared_ptr<GamePlayer> player) {
    MPBehaviourOf::Assign(player);
    ShowLeaders(mTop3ItemDatas, /*asCurrency=*/false);
    UpdateSelf(*player);
    AssignSubArray(mItemDatas, mItems);
    popup.HideDelegate = [this] {
        // Back leads to the lobby; the event page takes the bar again when it opens.
        Singleton<TopBarUI>::DoIfNotNull([](TopBarUI& bar) { bar.GiveBackToLobby(); });
        // TakeBoard tests IsAssigned, so a reply that arrives after the popup was hidden changes
        // nothing.
        Unassign();
    };
}

void PopupStakeLeaderboard::UpdateTopBarUI() const {
    Singleton<TopBarUI>::DoIfNotNull([](TopBarUI& bar) {
        bar.SpecialCanvasMode(true);
        bar.SetTopCover(false);
        bar.CurrentContext = TopBarContext;
        bar.ReAssign();
    });
}

// Turns the stored rank into text: 17 gives "17", -1 gives "200+", and 0, before any board has
// come, leaves the text empty.
void PopupStakeLeaderboard::UpdateSelf(const GamePlayer& player) {
    std::string rankText;
    if (selfRanking == -1) {
        rankText = kBeyondTheRows;
    } else if (selfRanking > 0) {
        rankText = std::to_string(selfRanking);
    }
    ShowSelf(player, selfRanking, rankText);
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
    // Null rows go first, since the search below reads UserId through each pointer.
    std::erase(rows, nullptr);

    const std::string& own = board->AssignedTo()->CloudKitID;
    // The search covers the whole list before it is split, so a player among the leading rows gets
    // a rank too.
    const auto self = std::ranges::find(rows, own, &StakeRankItemData::UserId);
    board->selfRanking = self == rows.end() ? -1 : (*self)->Ranking;
    // The minimum keeps the split inside a short board: 10 rows give 3 and 7, while 2 rows give 2
    // and an empty list.
    const auto split = rows.begin() + static_cast<ptrdiff_t>(std::min(rows.size(), kLeadingRows));
    board->mTop3ItemDatas.assign(rows.begin(), split);
    board->mItemDatas.assign(split, rows.end());

    board->ReAssign();
    SetActiveIfNeeded(board->LoadingGo, false);
    return true;
}

// The board is hidden before the event page opens. In the other order HideAllPopups would close
// the page again.
void PopupStakeLeaderboard::OnClose() {
    popup.popupSystem->HideAllPopups();
    PopupSpeedStake::Open();
}

}  // namespace vt
