/*
 * Shows the leaderboards, one at a time, and registers the player's unique name. Mode and SubMode
 * say which board is up; server boards are fetched by GetData through one request held in mrm,
 * while the friends' board is built from the profile. Rows of a request pass through ReadRow, and
 * ApplyDataList draws them at intervals through CompleteRows and AssignItems. Reselect must clear
 * the rows and set the mode before it calls GetData, which reads both. The name routines wait on
 * server answers and system dialogs, then change the profile and notify its listeners.
 */
#include "social/PopupLeaderboard.h"

#include <algorithm>

#include "framework/localization/Localization.h"
#include "framework/localization/LocalizeText.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/controller/Game.h"
#include "game/controller/RemoteSwitches.h"
#include "game/loading/SceneReadyMarker.h"
#include "game/profile/GamePlayer.h"
#include "lobby/MainUI.h"
#include "online/CloudKit.h"
#include "online/network/MVNetwork.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Format.h"
#include "platform/core/text/Graphemes.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/controls/ScrollArea.h"
#include "platform/ui/graphics/Text.h"
#include "rendering/DynamicTargetFPS.h"
#include "social/FriendData.h"
#include "social/LeaderboardSeparator.h"
#include "social/LeaderboardTab.h"
#include "social/PopupFriendList.h"

namespace vt {
namespace {

using EKey = Localization::EKey;

/// Server rows are drawn at most this often while they come in.
constexpr int kFramesBetweenDrawings = 10;
/// The fixed tabs stand before those of the boards that the server adds.
constexpr int kFixedTabs = 3;
constexpr const char* kNationalBoard = "全国";

std::string AlertText(EKey key) {
    return Game::localization->Get(key, /*fix=*/false);
}

// Boards of these modes are filled by GetData; the friends' board takes its rows from FriendRows
// and never starts a request.
bool IsServerBoard(LeaderboardMode mode) {
    return mode == LeaderboardMode::NORMAL || mode == LeaderboardMode::ADDITIONAL;
}

// The row has no position yet: FriendRows sets Id once all its rows are sorted.
LeaderboardRow LocalRow(std::string name, std::string plate, int32_t score, bool isMe) {
    auto row = std::make_shared<LeaderboardDataOf<int32_t>>();
    row->isMe = isMe;
    row->name = std::move(name);
    row->plate = std::move(plate);
    row->hasCar = false;
    row->score = score;
    return row;
}

}  // namespace

VT_CLASS(PopupLeaderboard, MPBehaviour, RegisterUniqueNameGroup, RegisterUniqueNameDesc, Loading, Tabs, NormalTabLabel,
         Scroll, singleton, popup);
VT_METHODS(PopupLeaderboard, OnOpen, SelectNormal, SelectFriends, OnRegisterUniqueName, OnClose, ScrollChanged);

// Checks that the sorted Ids run 1, 2, 3 and so on, as far as rows have come in and up to
// kCompleteTop. Ids 1, 2, 3 pass, while 1, 2, 4 give none, because the third row has Id 4. A gap
// after the top does not hold the board back. With no rows at all the result is an empty list, not
// none, and ApplyDataList tells the two apart.
std::optional<std::vector<LeaderboardRow>> PopupLeaderboard::CompleteRows(
    const std::map<int32_t, LeaderboardRow>& parts) {
    std::vector<LeaderboardRow> rows;
    for (const auto& [id, row] : parts) {
        if (row) {
            rows.push_back(row);
        }
    }
    std::ranges::stable_sort(rows, {}, &LeaderboardData::Id);

    const int top = std::min<int>(std::ssize(rows), kCompleteTop);
    for (int i = 0; i < top; ++i) {
        if (rows[i]->Id != i + 1) {
            return std::nullopt;
        }
    }
    return rows;
}

std::vector<LeaderboardRow> PopupLeaderboard::FriendRows(const GamePlayer& player) {
    std::vector<LeaderboardRow> rows{LocalRow(player.Name, player.Plate, player.Trophies, /*isMe=*/true)};
    for (const std::shared_ptr<FriendData>& friendData : player.FriendList) {
        // Rows built here carry no account: they are ranked and drawn, never reported.
        rows.push_back(LocalRow(friendData->name, friendData->plate, friendData->leagueScore, /*isMe=*/false));
    }
    // The sort is stable and the player was put in first, so the player stands before friends with
    // the same score. A player with 300 and friends with 500 and 300 are numbered 2, 1 and 3.
    std::ranges::stable_sort(rows, std::greater(), [](const LeaderboardRow& row) { return row->score; });
    for (int i = 0; i < std::ssize(rows); ++i) {
        rows[i]->Id = i + 1;
    }
    return rows;
}

void PopupLeaderboard::Open() {
    if (const std::shared_ptr<GamePlayer> player = Game::gamePlayer) {
        Singleton<PopupLeaderboard>::DoIfNotNull([&](PopupLeaderboard& boards) {
            // Set before Assign, which reads Mode for the highlights, the registration group and
            // the choice of rows.
            boards.Mode = LeaderboardMode::NORMAL;
            boards.Assign(player);
            boards.popup.Show();
        });
    }
}

void PopupLeaderboard::Assign(std::shared_ptr<GamePlayer> player) {
    MPBehaviourOf::Assign(player);

    if (Game::settings().CNVersion) {
        if (const Ref<LocalizeText> localized = NormalTabLabel->GetNode().Get<LocalizeText>()) {
            // The component is switched off so that it does not put its own localized text over
            // the label set below.
            localized->SetEnabled(false);
        }
        SetText(NormalTabLabel, kNationalBoard);
    }
    ShowAdditionalTabs();

    RegisterUniqueNameGroup->SetActive(!player->IsUniqueName && Mode == LeaderboardMode::NORMAL);
    SetText(RegisterUniqueNameDesc, Game::localization->Get(EKey::NEEDUNIQUENAME));

    popup.ShowDelegate = [this] { OnShow(); };
    popup.HideDelegate = [this] { CleanAssignment(); };

    // The friends' rows are built anew on each Assign, so a change of the profile or its friend
    // list shows at the next redraw.
    if (Mode == LeaderboardMode::FRIENDS) {
        Loading->SetActive(false);
        AssignItems(FriendRows(*player));
    }
    // Does nothing without a request. With one, rows that have already come in are drawn again,
    // unless the last drawing is too recent.
    ApplyDataList(/*skippable=*/true);

    for (int i = 0; i < std::ssize(Tabs); ++i) {
        Tabs[i]->SetActive(static_cast<int>(Mode) == i);
    }
}

// The built-in boards come first, then the remote ones that this code supports. A remote list of
// "special" and "other" gives the tabs "local", "prevseasons" and "special", as the unsupported
// name is dropped.
void PopupLeaderboard::ShowAdditionalTabs() {
    std::vector<std::string> boards = InternalAdditionalLeaderboards;
    if (RemoteSwitches::AdditionalLeaderboards) {
        for (const std::string& board : RemoteSwitches::AdditionalLeaderboards->list) {
            if (std::ranges::count(SupportedAdditionalLeaderboards, board) > 0) {
                boards.push_back(board);
            }
        }
    }
    AssignSubArray(std::move(boards), AdditionalTabs, kFixedTabs);
}

void PopupLeaderboard::OnShow() {
    // Cleared before GetData, which shows the loading sign only when there are no rows.
    ClearRows();
    if (IsServerBoard(Mode)) {
        GetData();
    } else {
        // The friends' board redraws when the list has been fetched again.
        Singleton<PopupFriendList>::DoIfNotNull([](PopupFriendList& friends) { friends.UpdateFriends(); });
    }
}

void PopupLeaderboard::SelectNormal() {
    Reselect(LeaderboardMode::NORMAL, SubMode);
}

void PopupLeaderboard::SelectFriends() {
    Reselect(LeaderboardMode::FRIENDS, SubMode);
}

void PopupLeaderboard::SelectAdditional(const std::string& board) {
    Reselect(LeaderboardMode::ADDITIONAL, board);
}

void PopupLeaderboard::Reselect(LeaderboardMode mode, const std::string& board) {
    // SubMode matters only among the additional boards. The other modes carry it along unchanged,
    // so it must not make them look like a new choice.
    if (Mode == mode && (mode != LeaderboardMode::ADDITIONAL || SubMode == board)) {
        return;
    }
    CancelLoading();
    // CancelLoading does not reset mrm itself; the request's finished callback does. While mrm is
    // still held, the switch stops here with Mode, SubMode and rows untouched, so a new board
    // never starts beside the old board's request.
    if (IsLoading()) {
        return;
    }

    ClearRows();
    // Both fields must be set before GetData, which copies them into its request. ReAssign comes
    // last and redraws tabs and registration group for the new mode.
    Mode = mode;
    SubMode = board;
    if (IsServerBoard(mode)) {
        GetData();
    } else {
        Singleton<PopupFriendList>::DoIfNotNull([](PopupFriendList& friends) { friends.UpdateFriends(); });
    }
    ReAssign();
}

void PopupLeaderboard::GetData() {
    // Rows already on screen stay there during a reload, without the loading sign.
    if (items.empty()) {
        Loading->SetActive(true);
    }
    // One request at a time: a call during an active one changes nothing.
    if (mrm && mrm->IsActive()) {
        return;
    }

    // Copied, because the creator can run again for missing parts and must keep asking for the
    // board that the request began with. Only "local" needs a parameter, the country; the other
    // boards send an empty one.
    const LeaderboardMode mode = Mode;
    const std::string board = SubMode;
    const std::string param = board == "local" ? CloudKit::GetLocaleCountry() : "";
    const auto creator = [mode, board, param](GameMessage& message, const GameMessage::PartIds& missing) {
        return mode == LeaderboardMode::NORMAL ? message.GetLeaderboardNew(missing)
                                               : message.GetLeaderboardSpecial(board, param, missing);
    };

    // The callbacks can outlive the popup, so they hold a Ref and check it at each call instead of
    // capturing this.
    const Ref<PopupLeaderboard> self = *this;
    const auto processor = [self](ByteView reply) {
        MRMCid<LeaderboardDataOf<int32_t>> part;
        if (PopupLeaderboard* boards = self.Get()) {
            part.obj = boards->ReadRow(reply, part);
            boards->ApplyDataList(/*skippable=*/true);
        }
        return part;
    };
    // The finished callback has to know its own request, which exists only once Start has
    // returned, so the slot is filled afterwards. The comparison with mrm keeps an older request
    // from clearing a newer one. The pointer is weak so that the callback does not keep its own
    // request alive.
    auto request = std::make_shared<std::weak_ptr<Request>>();
    const auto finished = [self, request] {
        if (PopupLeaderboard* boards = self.Get(); boards && boards->mrm == request->lock()) {
            // Not skippable, so rows that came in between two drawings are shown at the end.
            boards->ApplyDataList(/*skippable=*/false);
            boards->mrm.reset();
        }
    };
    mrm = Request::Start(GameMessage::Type::LeaderboardResultNew, creator, processor, finished);
    *request = mrm;
}

LeaderboardRow PopupLeaderboard::ReadRow(ByteView reply, MRMCid<LeaderboardDataOf<int32_t>>& part) {
    const LeaderboardReply read = GameMessage::LeaderboardResultNew(reply);
    auto row = std::make_shared<LeaderboardDataOf<int32_t>>();
    // The server counts positions from 0 and the board from 1: position 0 becomes Id 1, which
    // CompleteRows expects of the first row. The part keeps the server's number as its id.
    row->Id = read.position + 1;
    row->name = read.name;
    row->plate = read.plate;
    row->car = read.car;
    row->level = read.level;
    row->uad = read.uad;
    row->score = read.score;
    // Names are only unique once registered, so an unregistered player is not looked for.
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    row->isMe = player && player->IsUniqueName && row->name == player->Name;

    part.id = read.position;
    part.count = read.count;
    return row;
}

void PopupLeaderboard::ApplyDataList(bool skippable) {
    if (!mrm) {
        return;
    }
    // After a drawing at frame 100, a skippable call at frame 105 returns and one at frame 110
    // goes on. LastApplyFrame starts at -1000, which lets the first call through. An attempt that
    // finds the top incomplete counts as a drawing too.
    if (skippable && Time::Frame() - LastApplyFrame < kFramesBetweenDrawings) {
        return;
    }
    LastApplyFrame = Time::Frame();

    const std::optional<std::vector<LeaderboardRow>> rows = CompleteRows(mrm->resultMap);
    // The mode is checked so that rows of a server request never replace those of the friends'
    // board.
    if (rows && !rows->empty() && IsServerBoard(Mode)) {
        Loading->SetActive(false);
        AssignItems(*rows);
    } else if (rows && !skippable) {
        // A board that has come whole with nobody on it is not loading any more.
        Loading->SetActive(false);
    }
}

void PopupLeaderboard::AssignItems(std::vector<LeaderboardRow> rows) {
    std::vector<std::shared_ptr<LeaderboardSeparatorData>> groups = TakeSeparators(rows);
    AssignSubArray(rows, items, 0);
    AssignSubArray(groups, separators, 0);

    // Rows and separators interleave by their positions on the board.
    std::vector<std::pair<int32_t, Node*>> placed;
    for (const Ref<LeaderboardItem>& item : items) {
        placed.emplace_back(item->AssignedTo()->Id, &item->GetNode());
    }
    for (const Ref<LeaderboardSeparator>& separator : separators) {
        placed.emplace_back(separator->AssignedTo()->id, &separator->GetNode());
    }
    // Rows with Ids 1, 2 and 5 and a separator with id 4 end up in the order 1, 2, 4, 5, at
    // sibling indices 0 to 3. The sort does not keep equal keys in order, so a separator's place
    // is certain only if no row shares its id.
    std::ranges::sort(placed, {}, &std::pair<int32_t, Node*>::first);
    for (int i = 0; i < std::ssize(placed); ++i) {
        placed[i].second->SetSiblingIndex(i);
    }
}

void PopupLeaderboard::ClearRows() {
    AssignSubArray(std::vector<LeaderboardRow>(), items);
    AssignSubArray(std::vector<std::shared_ptr<LeaderboardSeparatorData>>(), separators);
}

// Leaves mrm in place, so IsLoading stays true until the finished callback has dropped the
// request.
void PopupLeaderboard::CancelLoading() {
    if (mrm) {
        mrm->Cancel();
    }
}

void PopupLeaderboard::OnFrame() {
    // Not while the lobby starts up, which changes the profile often enough as it is.
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    // Uploads the player's own data whenever something has cleared HasUpdatedOwnData, such as a
    // new name or plate. Other code only needs to clear the flag. UpdatingOwnData keeps a second
    // upload from starting while one is under way.
    if (player && SceneReadyMarker::IsSceneReady() && !player->CloudKitID.empty() && !player->HasUpdatedOwnData &&
        Singleton<MVNetwork>::Instance() && !PopupFriendList::UpdatingOwnData()) {
        PopupFriendList::UpdateOwnData();
    }
}

void PopupLeaderboard::OnDestroy() {
    Singleton<MVNetwork>::DoIfNotNull(
        [](MVNetwork& network) { network.UnRegisterHadler(GameMessage::Type::LeaderboardResultNew); });
    MPBehaviourOf::OnDestroy();
}

void PopupLeaderboard::OnRegisterUniqueName() {
    if (Game::gamePlayer && !Game::gamePlayer->CloudKitID.empty()) {
        // A unique name needs a cloud account. Without one, the lobby is told that cloud saving is
        // off, and no name is offered.
        StartRoutine(RegisterUniqueName(/*justChangeName=*/false));
    } else {
        Singleton<MainUI>::DoIfNotNull([](MainUI& lobby) { lobby.OnCloudSaveOff(); });
    }
}

// Returns only once the answer holds a value, so callers may read it without a check. The callback
// shares ownership of the answer and can still write to it if the routine has been dropped. A
// callback that runs at once ends the wait without a frame passing.
Routine PopupLeaderboard::OfferName(std::string name, std::shared_ptr<std::optional<bool>> answer) {
    PopupFriendList::TryChangeOwnName(std::move(name), [answer](bool accepted) { *answer = accepted; });
    while (!answer->has_value()) {
        co_await NextFrame();
    }
}

// Yields true when the player confirms and nothing otherwise, so the caller finds an empty
// LastValue after a cancel. The input is cut by graphemes, not bytes, which keeps a composed
// character whole. Blanking the field restores the current name.
Routine PopupLeaderboard::AskForName(std::shared_ptr<std::string> typed) {
    const std::string current = Game::gamePlayer->Name;
    const auto keep = [typed, current](const std::string& input, int /*button*/) {
        const std::string cut = FirstGraphemes(input, GamePlayer::MaxNameLength);
        *typed = cut.empty() ? current : cut;
    };
    const std::optional<int> button = co_await LastValue<int>(CloudKit::SystemPopup(
        {
            .style = CloudKit::AlertStyle::InformationalAlertStyle,
            .title = AlertText(EKey::CHANGENAME_TITLE),
            .ok = AlertText(EKey::LEADERBOARDCHECK),
            .cancel = AlertText(EKey::POPUP_CANCEL),
            .inputPlaceHolder = Format(AlertText(EKey::CHANGENAME_DESC_0MAXLENGTH), GamePlayer::MaxNameLength),
            .inputText = current,
            .hasInput = true,
        },
        keep));
    // An empty optional compares less than any number, so a dialog that ends without a button
    // counts as a cancel.
    if (button > 0) {
        co_yield true;
    }
}

Routine PopupLeaderboard::ShowNameTaken() {
    co_await CloudKit::SystemPopup({
        .style = CloudKit::AlertStyle::WarningAlertStyle,
        .title = AlertText(EKey::CHANGENAME_TITLE),
        .text = AlertText(EKey::LEADERBOARDNAMEALREADYTAKEN),
        .ok = AlertText(EKey::CLOSE),
    });
}

Routine PopupLeaderboard::RegisterUniqueName(bool justChangeName) {
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (!CloudKit::Instance || !player || player->CloudKitID.empty()) {
        co_return;
    }
    std::string newName = player->Name;
    NotifyChange(player);

    // The first attempt offers the name the player already has. Only if that is refused, or a new
    // name was wanted from the start, does the dialog below appear.
    if (!justChangeName) {
        auto answer = std::make_shared<std::optional<bool>>();
        co_await OfferName(newName, answer);
        if (**answer) {
            // A reset in the same answer gave the profile another name, which this one replaces.
            if (player->Name != newName) {
                player->HasUpdatedOwnData = false;
            }
            player->Name = newName;
            player->IsUniqueName = true;
            player->AddActionCounter(1);
            // Loaded again after IsUniqueName is set, because ReadRow marks the player's own row
            // only for a registered name.
            GetData();
            NotifyChange(player);
            co_return;
        }
    }

    auto typed = std::make_shared<std::string>(player->Name);
    const std::optional<bool> confirmed = co_await LastValue<bool>(AskForName(typed));
    // Tests whether a value came at all; AskForName never yields false.
    if (confirmed) {
        // Filtered before it is offered, so that the name the server accepts is the same one that
        // the profile stores.
        newName = Game::ProfanityFilter(*typed);
        auto answer = std::make_shared<std::optional<bool>>();
        co_await OfferName(newName, answer);
        if (**answer) {
            player->IsUniqueName = true;
            player->Name = newName;
            player->AddActionCounter(1);
            player->HasUpdatedOwnData = false;
            // The upload is started here directly, without waiting for OnFrame to notice the
            // cleared flag.
            PopupFriendList::UpdateOwnData();
            GetData();
        } else {
            // A refusal ends the routine with the old name kept; the player has to start again to
            // try another.
            co_await ShowNameTaken();
        }
    }
    NotifyChange(player);
}

void PopupLeaderboard::OnClose() {
    popup.popupSystem->HideAllPopups();
}

void PopupLeaderboard::ScrollChanged(Vec2 position) const {
    // Scroll events that arrive while the popup's canvas is off do not raise the frame rate.
    if (popup.canvas->IsEnabled()) {
        DynamicTargetFPS::BoostWhileScrolling(position);
    }
}

}  // namespace vt
