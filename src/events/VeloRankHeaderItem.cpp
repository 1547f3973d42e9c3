/*
 * Shows the player's ranking week and keeps it fresh through a polling loop. Assign draws a state
 * and starts Poll; Poll draws the profile's week, uploads it, stores the reply in the profile and
 * draws that. A state with an empty ID stands for no week and gives a placeholder or a hidden
 * header. DrawWeek leaves its result in Standings, which the result panel and the collect and OK
 * buttons rely on, so it has to run before them.
 */
#include "events/VeloRankHeaderItem.h"

#include "events/PopupVeloRank.h"
#include "events/SocialPageUI.h"
#include "events/VeloRankConfig.h"
#include "events/VeloRankRecordItem.h"
#include "events/VeloRankState.h"
#include "framework/activitylog/CJLHHelper.h"
#include "framework/component/MPBehaviour.h"
#include "framework/component/Singleton.h"
#include "framework/localization/Localization.h"
#include "framework/popups/PopupCapability.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/ClaimedTypes.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/CountdownUI.h"
#include "framework/utilities/LHelp.h"
#include "framework/utilities/SpriteSet.h"
#include "game/amounts/UniAmount.h"
#include "game/amounts/UniAmountUIGroup.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/widgets/OnScreen.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Format.h"
#include "platform/render/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "platform/ui/Rect.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace vt {
namespace {

constexpr uint32_t kWeeksPerYear = 100;
constexpr float kVisibleShare = 0.05f;  ///< of half the screen's width
constexpr float kHiddenRefreshSeconds = 90;
constexpr float kRunningRefreshSeconds = 12;
constexpr float kFastRefreshSeconds = 5;
constexpr float kRetrySeconds = 5;
constexpr char kJoinChallenge = 74;

const VeloRankConfig& Config() {
    return *Game::settings().VeloRankConfig;
}

/// Keeps the reply as the profile's only week.
void KeepWeek(const std::shared_ptr<VeloRankState>& reply) {
    // Replacing the list leaves one entry, the one that AssignFromGP takes from the front.
    Game::gamePlayer->VeloRanks = {reply};
    reply->Save();
}

}  // namespace

VT_CLASS(VeloRankProgressDot, MPBehaviour, Dot, Line, Badge, ScoreBadge, Lock, Desc, NormalColor, HLColor);
VT_CLASS(VeloRankHeaderItem, MPBehaviour, TitleDesc, CountDown, RankIcon, NextRankIcon, ResultGroup, ErrorGroup,
         WinGroup, Rewards, CollectButton, StartButton, OkButton, NameText, NextNameText, ResultText, ProgressDots,
         RankUpSection, RankSameSection, RankDownSection, RankIcons);
VT_METHODS(VeloRankHeaderItem, OnStartClick, OnRules, OnCollect, OnOk);

void VeloRankProgressDot::Bind(int32_t idx, bool hl, bool badge, bool scorebadge, bool locked) {
    Dot->SetColor(hl ? HLColor : NormalColor);
    Line->SetColor(hl ? HLColor : NormalColor);
    SetActiveIfNeeded(Badge, badge);
    SetActiveIfNeeded(ScoreBadge, scorebadge);
    SetActiveIfNeeded(Lock, locked);
    SetText(Desc, Format(TextOf(Localization::EKey::CHALLENGESTAGE), idx + 1));
}

// One instance shared by all callers. It must not be filled in, or later calls that mean "no week"
// would draw its contents.
const std::shared_ptr<VeloRankState>& VeloRankHeaderItem::Dummy() {
    static const auto dummy = std::make_shared<VeloRankState>();
    return dummy;
}

void VeloRankHeaderItem::Assign(std::shared_ptr<VeloRankState> state) {
    // Read before the base stores the state, since IsAssigned() would be true afterwards.
    const bool wasBound = IsAssigned();
    MPBehaviourOf::Assign(state);
    if (!GetNode().IsActive()) {
        return;
    }
    // A first binding out of view is not drawn; OnFrame draws it once the header comes into view.
    // The state is already stored by then, so that second pass gets past this check.
    if (!wasBound && !IsVisible()) {
        WaitingToBeVisible = true;
        return;
    }
    // Measured before anything is drawn. A negative value means that no height is held, so of
    // several redraws in a row the first one's height counts until FixLayout takes it.
    if (YSizeBeforeRefresh < 0) {
        Singleton<SocialPageUI>::DoIfNotNull([&](SocialPageUI& page) { YSizeBeforeRefresh = page.ContentHeight(); });
    }
    if (Game::HasSuggestedUpdate()) {
        SetActiveIfNeeded(GetNode(), false);
        return;
    }

    if (!state->ID.empty()) {
        StartPolling();
        if (!BoundTo) {
            BoundTo = Game::gamePlayer;
        }
        if (BoundTo != Game::gamePlayer) {
            // Another account: its own week, or none yet.
            BoundTo = Game::gamePlayer;
            // BoundTo already names the new account here, so the nested Assign passes the account
            // check instead of calling itself without end.
            if (!AssignFromGP()) {
                Assign(Dummy());
            }
            return;
        }
        DrawWeek(*state);
        if (GetNode().IsActiveInTree()) {
            StartRoutine(FixLayout());
        }
    } else if (Config().CanStartNewWeek()) {
        // Stands in until Poll has created a week and the server has answered.
        DrawPlaceholder();
        if (GetNode().IsActiveInTree()) {
            StartPolling();
        }
    } else {
        SetActiveIfNeeded(GetNode(), false);
    }
}

void VeloRankHeaderItem::DrawWeek(VeloRankState& state) {
    // The week holds two numbers in one: 2531 is shown as 31 and 25.
    SetText(TitleDesc, Format(TextOf(Localization::EKey::SEASONSEPARATOR), state.Week % kWeeksPerYear,
                              state.Week / kWeeksPerYear));
    SetActiveIfNeeded(TitleDesc, true);
    RankIcon->SetSprite(RankIcons->Get(state.Tier));
    SetText(NameText, VeloRankConfig::LocalizeRankNameUpperCase(state.Tier));

    const DateTime end = DateTime::FromBinary(state.EndTime);
    const bool hasTimeLeft = LHelp::GetTimeLeft(end) > 0;
    SetActiveIfNeeded(CountDown, hasTimeLeft);
    if (hasTimeLeft) {
        CountDown->Assign(end, Singleton<SocialPageUI>::Instance());
    }

    for (const auto& day : state.GetDays()) {
        day->GetRecords();
    }
    for (int32_t idx = 0; idx < std::ssize(ProgressDots); ++idx) {
        SetActiveIfNeeded(ProgressDots[idx], idx < Config().Days);
        const bool isOpen = LHelp::GetTimeLeft(state.GetDayIdxUnlockTime(idx)) <= 0;
        const auto own = state.GetMyDay(idx);
        const bool scored = own && own->GetScore() > 0;
        // A dot shows one of three marks: the badge when its day is open without a score, the
        // score badge when it is open with one, and the lock before it opens.
        ProgressDots[idx]->Bind(idx, isOpen, isOpen && !scored, isOpen && scored, !isOpen);
    }

    Standings = VeloRankStandings::Of(state, *Game::gamePlayer, DummyRecords);
    for (const auto& [section, members] :
         {std::pair{RankUpSection, &Standings.Promoted}, std::pair{RankSameSection, &Standings.Staying},
          std::pair{RankDownSection, &Standings.Demoted}}) {
        SetActiveIfNeeded(section, !members->empty());
        if (!members->empty()) {
            section->Assign(*members);
        }
    }
    if (Standings.Position != LastVeloRankPosition) {
        // Stored before the notice, so that a listener that redraws this header finds no change
        // and the notices do not go round in a circle.
        LastVeloRankPosition = Standings.Position;
        NotifyChange(Game::gamePlayer);
    }
    Rewards->Assign(Standings.CurrentRewards.Items);
    // Comes after Standings is set, because the resolved rank shown there is derived from it.
    DrawResult(state);
}

void VeloRankHeaderItem::DrawResult(VeloRankState& state) {
    const auto own = std::ranges::find(state.Players, Game::gamePlayer->CloudKitID, &VeloRankRecord::UserID);
    // A player missing from the group counts as having 0 points, which makes a week that is over a
    // lost one.
    const int32_t score = own != state.Players.end() ? (*own)->Score : 0;

    const bool isOver = state.IsTimedOut();
    // While an upload runs, a finished week is shown as neither won nor lost, since the reply may
    // still change the standings.
    const bool isWon = isOver && !Updating && state.Finished && score >= 1;
    const bool isLost = isOver && !Updating && !isWon;
    SetActiveIfNeeded(StartButton, !isOver);
    SetActiveIfNeeded(WinGroup, isWon);
    SetActiveIfNeeded(CollectButton, isWon);
    SetActiveIfNeeded(ErrorGroup, isLost);
    SetActiveIfNeeded(ResultGroup, isWon || isLost);
    // A loss can be confirmed only once the state has been updated after the end, because OnOk
    // moves the player's rank by these standings.
    SetActiveIfNeeded(OkButton, isLost && state.UpdatedAfterTimeup);

    const int32_t resolved = GetResolvedRank();
    NextRankIcon->SetSprite(RankIcons->Get(resolved));
    SetText(NextNameText, VeloRankConfig::LocalizeRankNameUpperCase(resolved));
    SetText(ResultText,
            Format(TextOf(Localization::EKey::VELORANKRESULTDESC), VeloRankConfig::LocalizeRankName(resolved)));
}

void VeloRankHeaderItem::DrawPlaceholder() {
    SetActiveIfNeeded(GetNode(), true);
    SetActiveIfNeeded(TitleDesc, false);
    // With no week there is no group tier, so the profile's own is shown. Poll starts a new week
    // with the same one.
    const int32_t tier = Game::gamePlayer->VeloRankTier;
    RankIcon->SetSprite(RankIcons->Get(tier));
    SetText(NameText, VeloRankConfig::LocalizeRankNameUpperCase(tier));
    for (const Ref<Node>& hidden :
         {Ref<Node>(&CountDown->GetNode()), ResultGroup, ErrorGroup, WinGroup, CollectButton, StartButton, OkButton}) {
        SetActiveIfNeeded(hidden, false);
    }
    for (const Ref<VeloRankProgressDot>& dot : ProgressDots) {
        SetActiveIfNeeded(dot, false);
    }
    for (const Ref<VeloRankRecordSection>& section : {RankUpSection, RankSameSection, RankDownSection}) {
        SetActiveIfNeeded(section, false);
    }
}

bool VeloRankHeaderItem::IsVisible() const {
    // In view once its page has been swiped in: the header then stands in the middle of the screen.
    const Rect& header = *GetNode().Get<Rect>();
    const float middle = static_cast<float>(Screen::Size().x) / 2;
    // On a screen 1000 wide the header's centre has to lie between 475 and 525.
    return IsOnScreen(header) && std::abs(header.ScreenBox().Center().x - middle) <= kVisibleShare * middle;
}

// Returns the same object that it assigned, or null with nothing drawn when the profile has no
// week.
std::shared_ptr<VeloRankState> VeloRankHeaderItem::AssignFromGP() {
    const auto& weeks = Game::gamePlayer->VeloRanks;
    if (weeks.empty()) {
        return nullptr;
    }
    const auto week = weeks.front()->ToData();
    Assign(week);
    return week;
}

float VeloRankHeaderItem::RefreshTime() const {
    if (!IsVisible()) {
        return kHiddenRefreshSeconds;
    }
    // The start button is active while the week runs. The fast rate thus applies after the end,
    // when the player waits for the result, and only if the game has it switched on.
    return !Game::FasterVelorank || StartButton->IsActive() ? kRunningRefreshSeconds : kFastRefreshSeconds;
}

void VeloRankHeaderItem::OnFrame() {
    if (WaitingToBeVisible && IsAssigned() && IsVisible()) {
        WaitingToBeVisible = false;
        ReAssign();
    }
}

void VeloRankHeaderItem::StartPolling() {
    // A poll that waits to try again counts as stopped, so a redraw tries again at once.
    if (!process.IsActive()) {
        // Drops a poll that is still waiting in RealSeconds; without this, two loops would run
        // side by side.
        process.Cancel();
        Singleton<SocialPageUI>::DoIfNotNull([&](SocialPageUI& page) { process = WatchedTask(Poll(), page); });
    }
}

Routine VeloRankHeaderItem::Poll() {
    while (true) {
        // A frame passes before each round, so StartPolling has stored `process` by the time the
        // drawing below calls it again.
        co_await NextFrame();
        while (!Game::gamePlayer || Game::gamePlayer->HighestLeague() < Config().UnlocksAt) {
            co_await NextFrame();
        }

        std::shared_ptr<VeloRankState> week = AssignFromGP();
        if (!week) {
            if (!Config().CanStartNewWeek()) {
                co_await RealSeconds(kRetrySeconds);
                continue;
            }
            // This week is not put in the profile. Only the reply is, so the header keeps its
            // placeholder until the server has answered.
            week = std::make_shared<VeloRankState>(Game::gamePlayer->VeloRankTier);
            CJLHHelper::Log(*Game::gamePlayer, kJoinChallenge);
        }

        // Set before the redraw, so that DrawResult holds back a win or loss based on the old
        // standings.
        Updating = true;
        ReAssign();
        week->Upload(VeloRankState::kNoDay, {},
                     [self = Ref<VeloRankHeaderItem>(this)](std::shared_ptr<VeloRankState> reply) {
                         // The reply is kept even if the header is gone by now. It is stored
                         // before Updating is cleared, so that the loop below goes on to read the
                         // new week.
                         KeepWeek(reply);
                         if (self) {
                             self->Updating = false;
                         }
                     });
        while (Updating) {
            co_await NextFrame();
        }

        AssignFromGP();
        // Waits frame by frame because a poll in RealSeconds would count as stopped and be
        // restarted by any redraw. It also reads the refresh time anew: a header hidden for 30
        // seconds and then shown is past its 12 and polls at once.
        for (const float since = Time::RealNow(); Time::RealNow() - since < RefreshTime();) {
            co_await NextFrame();
        }
    }
}

Routine VeloRankHeaderItem::FixLayout() {
    // Rows that grow or shrink above the finger would move what the player looks at: the page starts at its top
    // again. Only the height taken before this redraw counts, so that a redraw that changes nothing keeps the place.
    constexpr int32_t kLayoutFrames = 4;
    constexpr float kHeightSlack = 1;
    // Taking the height also resets it, so that the next Assign measures again and a second
    // routine started meanwhile ends here.
    const float before = std::exchange(YSizeBeforeRefresh, -1.0f);
    if (before < 0) {
        co_return;
    }
    // The new height may take some frames to settle, so it is compared over several of them, and
    // the first real difference scrolls the page.
    for (int32_t frame = 0; frame < kLayoutFrames; ++frame) {
        co_await NextFrame();
        const Ref<SocialPageUI> page = Singleton<SocialPageUI>::Instance();
        if (page && std::abs(page->ContentHeight() - before) > kHeightSlack) {
            page->ScrollToTop();
            co_return;
        }
    }
}

int32_t VeloRankHeaderItem::GetResolvedRank() const {
    const int32_t groupTier = IsAssigned() ? AssignedTo()->Tier : 0;
    return VeloRankStandings::ResolvedRank(Standings.RankAction, Game::gamePlayer->VeloRankTier, groupTier);
}

// Has to run before CloseWeek, which swaps the assigned state for the dummy and with it the group
// tier used here. The stored tier is also an input of the result, so one call per week is enough.
void VeloRankHeaderItem::ResolveRank() const {
    Game::gamePlayer->VeloRankTier = GetResolvedRank();
}

void VeloRankHeaderItem::OnStartClick() {
    ShowPopup<PopupVeloRank>(AssignedTo());
}

void VeloRankHeaderItem::OnRules() {
    ShowPopup<PopupVeloRankRules>(AssignedTo());
}

void VeloRankHeaderItem::OnCollect() {
    GamePlayer& player = *Game::gamePlayer;
    // Refers into the assigned state, which CloseWeek replaces, so it must not be used after that
    // call.
    const std::string& id = AssignedTo()->ID;
    // A week that was already claimed, for example one that came back from the server, grants
    // nothing again and leaves the rank alone; it is just closed.
    if (player.CanClaimID(ClaimedTypes::VeloRank, id)) {
        if (!Standings.CurrentRewards.Items.empty()) {
            UniAmount::ExpandAndCollect(Standings.CurrentRewards.Items);
            player.RegisterClaimedID(ClaimedTypes::VeloRank, id);
        }
        ResolveRank();
    }
    CloseWeek();
}

// A lost week has no rewards to claim, but its standings still settle the rank.
void VeloRankHeaderItem::OnOk() {
    ResolveRank();
    CloseWeek();
}

void VeloRankHeaderItem::CloseWeek() {
    // Cleared before the notice and the redraw, so that neither finds the old week. Assigning the
    // dummy then leads back to the placeholder and to polling, if a new week can start.
    Game::gamePlayer->VeloRanks.clear();
    NotifyChange(Game::gamePlayer);
    Assign(Dummy());
}

// The initialiser makes this call once per program, since the position is shared by all headers
// and outlives each of them.
const bool VeloRankHeaderItem::forgotten = Engine::RestoreAtEnd(LastVeloRankPosition);

}  // namespace vt
