/*
 * Decides a race's outcome and walks the player through what follows. Show runs for a finishing
 * car: the first one fixes the winner, and the player's own opens the screen and books a win or a
 * loss. From then on each call of Continue starts ContinueCo, which shows one stage and ends, so
 * the next call finds the next stage. The Shown flags carry that progress between calls, and
 * LeaveScene runs when no stage is left. The helpers at the top do the booking and prepare the
 * rows of recent results.
 */
#include "race/screens/CoreResultUI.h"

#include "car/Car.h"
#include "events/StakeData.h"
#include "framework/component/MPBehaviour.h"
#include "framework/component/Singleton.h"
#include "framework/settings/GameSettings.h"
#include "framework/settings/MetaGame.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/LHelp.h"
#include "framework/utilities/SpriteSet.h"
#include "game/amounts/UniAmount.h"
#include "game/amounts/UniAmountUIGroup.h"
#include "game/controller/Game.h"
#include "game/loading/GameMode.h"
#include "game/loading/LoadingUI.h"
#include "game/localdata/LowImportantData.h"
#include "game/profile/Card.h"
#include "game/profile/GamePlayer.h"
#include "game/profile/RaceCollection.h"
#include "lobby/toolkit/SimpleColor.h"
#include "lobby/toolkit/UIAnim.h"
#include "platform/animation/Animator.h"
#include "platform/core/log/Console.h"
#include "platform/core/math/StableSort.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Method.h"
#include "platform/scene/Time.h"
#include "platform/ui/Rect.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/Layout.h"
#include "progress/TaskSettings.h"
#include "race/RaceEndTrigger.h"
#include "race/ZoneRace.h"
#include "race/pairs/RaceRecordingUI.h"
#include "race/record/CarRecordSave.h"
#include "race/record/RecentResultData.h"
#include "race/screens/CoreDrivingUI.h"
#include "race/screens/CoreVSUI.h"
#include "race/screens/RecentResultItem.h"
#include "race/track/ZoneTrackProps.h"
#include "shop/PiggyBankData.h"
#include "shop/PiggyBankSettings.h"
#include "shop/RewardedAdsManager.h"

namespace vt {
namespace {

using enum GameMode;
using Results = std::vector<std::shared_ptr<RecentResultData>>;

// How long a result stays up before Continue runs by itself, when recorded races are played one
// after another.
constexpr float kPlayAllPauseSeconds = 3;
constexpr int32_t kExtraWinsWithWeakCar = 4;
// Counted before the player's own row is added. With fewer, the stage is skipped, except in a
// debug build.
constexpr size_t kFewestRecentResults = 5;
constexpr size_t kMostRecentResults = 9;  // beside the player's own

void HideVersusScreen() {
    Singleton<CoreVSUI>::DoIfNotNull([](CoreVSUI& versus) { versus.Hide(); });
}

// Gives 1 only if both cars have a card and the settings' check holds for this outcome. A race
// without an opponent therefore gives 0.
int32_t PowerBalance(bool win, const Car& player) {
    const Ref<Car> opponent = ZoneRace::CurrentOpponentCar();
    const bool hasCards = player.IsAssigned() && opponent && opponent->IsAssigned();
    return hasCards && GameSettings::CarPowerBalanceValue(win, *player.AssignedTo(), *opponent->AssignedTo()) ? 1 : 0;
}

/// A player who wins with a car below the league's limits is ready for harder opponents.
void CreditWeakCar(GamePlayer& profile, const Card& card) {
    // An error in here is logged and goes no further, so BookWin still reaches RaceWon.
    try {
        const CarCaps* caps = CarCaps::Get(profile.League());
        // Falling short of one limit is enough, and a card exactly on both limits doesn't count as
        // weak. A league without caps gives no credit.
        if (caps != nullptr && (card.rank < caps->MinRank || card.GetScore() < caps->MinScore)) {
            profile.ResolveDifficultyControl(true, kExtraWinsWithWeakCar);
        }
    } catch (const std::exception& error) {
        Console::Error("{}", error.what());
    }
}

TASK WinTaskOf(MetaGame::Type type) {
    // The order must follow the numbers of MetaGame::Type, since the type is used as the index. A
    // value beyond the four entries makes at() throw instead of reading past the array.
    constexpr std::array kByType{TASK::WINWITHSUPERCAR, TASK::WINWITHMUSCLECAR, TASK::WINWITHSTREETCAR,
                                 TASK::WINWITHOFFROADCAR};
    return kByType.at(static_cast<size_t>(type));
}

// The power balance and the weak-car credit are worked out before RaceWon, so both see the profile
// as it was before this win. Without a card the win is still booked, but there is no credit and no
// task step.
void BookWin(const std::shared_ptr<GamePlayer>& profile, const Car& player) {
    const int32_t balance = PowerBalance(true, player);
    const std::shared_ptr<Card> card = player.AssignedTo();
    if (card) {
        CreditWeakCar(*profile, *card);
    }

    const Ref<ZoneRace> race = Singleton<ZoneRace>::Instance();
    profile->RaceWon(race && race->IsAgainstOfflineJoe, balance);
    if (card) {
        TaskSettings::IncreaseStep(profile, WinTaskOf(card->GetCardType()), 1);
    }
}

// Only the first bank is ever used here. The result is null without a profile or without banks,
// and a bank that isn't null implies that Game::gamePlayer is set.
std::shared_ptr<PiggyBankData> FirstPiggyBank() {
    const auto& profile = Game::gamePlayer;
    return profile && !profile->PiggyBanks.empty() ? profile->PiggyBanks.front() : nullptr;
}

void ShowRewards(UniAmountUIGroup& group, const std::vector<UniAmount>& amounts, const std::vector<Ref<Node>>& parts,
                 bool isShown) {
    for (const Ref<Node>& part : parts) {
        part->SetActive(isShown);
    }
    // Assigned even when the parts are hidden, so the group is given this race's list either way.
    group.Assign(amounts);
}

/// The opponent's run may have been slowed down or bumped, so its row takes the time that the player saw.
void TakeOpponentTime(Results& rows, const ZoneRace& race) {
    // Without a recorded run, or while the opponent is still driving, there is no final time to
    // take, and the rows stay as they were fetched.
    const auto& run = race.OpponentRecordSave;
    if (!run || !race.opponentCar || race.opponentCar->finished < 1) {
        return;
    }

    // Slot and user must both match, and rows without a record are passed over.
    const auto row = std::ranges::find_if(rows, [&](const std::shared_ptr<RecentResultData>& result) {
        return result->refRecord && result->refRecord->slot == run->slot && result->refRecord->userID == run->userID;
    });
    if (row != rows.end()) {
        (*row)->Time = race.opponentCar->RaceTime();
    }
    // The new time can change the order, and InsertOwnResult counts on ascending times. With 60,
    // 62 and 65 seconds, an opponent whose 62 becomes 66 moves to the end: 60, 65, 66.
    StableSort(rows, [](const auto& a, const auto& b) { return a->Time < b->Time; });
}

// Needs a profile and a car with a card, as both are read without a test.
void InsertOwnResult(Results& rows, const Car& car) {
    const Card& card = *car.AssignedTo();
    const auto own = std::make_shared<RecentResultData>(RecentResultData{.Name = Game::gamePlayer->Name,
                                                                         .Plate = Game::gamePlayer->Plate,
                                                                         .car = card.type,
                                                                         .uad = card.GetAdditionalData(),
                                                                         .carLevel = card.level,
                                                                         .carRank = card.rank,
                                                                         .upgrade = card.upgrade,
                                                                         .Time = car.RaceTime(),
                                                                         .isMe = true});

    // Cut before the insertion, so the player's row stays even if it is the slowest: 12 rows
    // shrink to 9 and become 10 with it. The min keeps resize from padding a short list with null
    // rows.
    rows.resize(std::min(rows.size(), kMostRecentResults));
    // On equal times the player goes first: 62 put into 60, 62, 65 lands in second place. If no
    // row is as slow, the position is the end.
    rows.insert(std::ranges::find_if(rows, [&](const auto& row) { return row->Time >= own->Time; }), own);
    for (int32_t place = 0; const auto& row : rows) {
        row->Id = ++place;
    }
}

}  // namespace

VT_CLASS(CoreResultUI, MPBehaviour, singleton, RaceFinishedGroup, TapToContinueText, ResultsObject, RecentResultGroup,
         ResultBG, BackObject, StillRunningTimeColor, NormalTimeColor, PiggyBank, PBGemsStartingText, PBGemsFullText,
         PBGemsCurrentText, PBGemSlider, PBFullBadge, PBImage, PBSprites, RaceRewards, BasicRewardsGos, WinnerBonusGos,
         PickupsGos, BasicRewardsGroup, WinnerBonusGroup, PickupsGroup, ShowingWidget);
VT_METHODS(CoreResultUI, OnContinue, Continue, OnBack, OnRetryByAds, OnPiggyBankAnimation);

void CoreResultUI::OnWake() {
    MPBehaviour::OnWake();
    BindPiggyBank(false);
    SetActiveIfNeeded(RaceRewards, false);
}

void CoreResultUI::Show(Ref<Car> car) {
    // Once the player's result is booked, showing that car again does nothing. resultApplied is
    // set only in NORMAL mode with a profile, so elsewhere this test lets the car through.
    if (ShowingWidget || (car->IsPlayer() && resultApplied)) {
        return;
    }

    ResultBG->SetActive(false);
    ResultsObject->SetActive(true);
    RecentResultGroup->SetActive(false);
    SetActiveIfNeeded(RaceRewards, false);
    RaceFinishedGroup->SetActive(false);
    ShownRecentResults = false;

    // Must come before the choice between win and loss below. If the opponent in slot 1 is shown
    // first, winnerIdx stays 1, and the player's car in slot 0 later takes the loss branch.
    if (winnerIdx == -1) {
        WinningCar = car;
        winnerIdx = car->idx;
    }
    if (car->IsPlayer()) {
        GetNode().SetActive(true);
        SetActiveIfNeeded(Singleton<CoreDrivingUI>::Instance(), false);
        BindCollectibles();
        winnerIdx == car->idx ? ShowPlayerWin(*car) : ShowPlayerLoss(*car);
    }

    TapToContinueText->SetActive(true);
    // Elsewhere, leaving early would pass over what the later taps pay, such as the piggy bank's gems.
    SetActiveIfNeeded(BackObject, LoadingUI::Mode == RACEREPLAY);
    if (!LoadingUI::HasOpponent()) {
        Singleton<CoreVSUI>::DoIfNotNull([](CoreVSUI& versus) { versus.Bind2Car(nullptr, nullptr, ""); });
    }
    if (LoadingUI::Mode == RACEREPLAY && RaceRecordingUI::PlayingAll >= 0 && car->IsPlayer()) {
        StartRoutine(ContinueAfter(kPlayAllPauseSeconds));
    }
}

void CoreResultUI::ShowPlayerLoss(const Car& player) {
    if (LoadingUI::Mode != NORMAL) {
        return;
    }

    // The local counter goes up even without a profile, while resultApplied needs one.
    ++Game::lowImportantData->TotalRaceLosses;
    Game::lowImportantData->Save();
    if (Game::gamePlayer) {
        Game::gamePlayer->RaceLost(PowerBalance(false, player));
        resultApplied = true;
    }
}

void CoreResultUI::ShowPlayerWin(const Car& player) {
    // Fetched in every mode, and before the win is booked. Without a ZoneRace the optional stays
    // empty, which later rules out the recent results.
    Singleton<ZoneRace>::DoIfNotNull([this](ZoneRace& race) {
        recentResultData = CarRecordSave::GetRecentResults(race.leagueNumber, race.raceNumber);
    });

    if (LoadingUI::Mode == NORMAL) {
        ++Game::lowImportantData->TotalRaceWins;
        Game::lowImportantData->Save();
        if (Game::gamePlayer) {
            BookWin(Game::gamePlayer, player);
            resultApplied = true;
        }
    }

    StartRoutine(WatchOpponent());
}

Routine CoreResultUI::WatchOpponent() const {
    const Ref<Car> opponent = ZoneRace::CurrentOpponentCar();
    const Ref<CoreVSUI> versus = Singleton<CoreVSUI>::Instance();

    // The flag starts true, so an opponent that has already finished still gets one pass, which
    // writes the final time in the normal colour. Both references are tested again on each pass,
    // after the wait for a frame.
    for (bool isDriving = true; isDriving && opponent && versus;) {
        isDriving = opponent->finished < 1;
        // While driving, this is the clock since the start: a start at 100 and a present time of
        // 172.5 show 72.5 seconds. After the finish, the car's own race time replaces it.
        const float seconds = isDriving ? Time::Now() - opponent->RaceStartTime : opponent->RaceTime();
        SetText(versus->Car2TimeText, LHelp::FormatRaceTime(seconds));
        versus->Car2TimeText->SetColor((isDriving ? StillRunningTimeColor : NormalTimeColor)->color);
        co_await NextFrame();
    }
}

void CoreResultUI::BindCollectibles() {
    Singleton<CoreVSUI>::DoIfNotNull([](CoreVSUI& versus) { versus.BindChallenge(); });
}

Routine CoreResultUI::ContinueAfter(float seconds) {
    co_await Seconds(seconds);
    Continue();
}

void CoreResultUI::Continue() {
    StartRoutine(ContinueCo());
}

// A league win with every stage due takes four calls: rewards, piggy bank, recent results, and
// leaving. Stages that don't apply are passed over within the same call, so a replay leaves on the
// first one.
Routine CoreResultUI::ContinueCo() {
    FinishedResultScreen = true;
    // No stage opens until the player's car has completed its finish. A car that is gone ends the
    // wait too.
    co_await Until([] {
        const Ref<Car> car = ZoneRace::CurrentPlayerCar();
        return !car || car->FinishCompleted;
    });

    const bool hasRewards = Game::gamePlayer && (LoadingUI::Mode == NORMAL || LoadingUI::Mode == DEADLINE);
    // The exchange marks the stage as shown and tests the old value in one step. It isn't reached
    // when hasRewards is false, so the flag then stays unset.
    if (hasRewards && !std::exchange(ShownRaceRewards, true)) {
        HideVersusScreen();
        BindRaceRewards();
        co_return;
    }

    SetActiveIfNeeded(RaceRewards, false);
    if (ShouldHavePiggyBank()) {
        HideVersusScreen();
        ShownPiggyBank = true;
        // The panel opens on the gems from before this race, and its animation then counts up.
        BindPiggyBank(true);
        Game::settings().PiggyBankSettings->AddGems(*Game::gamePlayer);
        NotifyChange(Game::gamePlayer);
        co_return;
    }

    BindPiggyBank(false);
    ShouldHaveRecentResults() ? BindRecentResults() : LeaveScene();
}

void CoreResultUI::BindRaceRewards() {
    const RaceCollection& rewards = *Game::gamePlayer->RaceCollection;
    const Ref<CoreDrivingUI> display = Singleton<CoreDrivingUI>::Instance();
    const bool isDeadline = LoadingUI::Mode == DEADLINE;
    // A DEADLINE race lists what the driving display gathered outside the profile's race
    // collection. If that display is gone, the profile's pickups stand in.
    const std::vector<UniAmount>& pickups = isDeadline && display ? display->otherCollectibles : rewards.pickups;

    SetActiveIfNeeded(RaceRewards, true);
    // The basic and winner's parts stay hidden in DEADLINE mode, even if the collection has
    // entries for them.
    ShowRewards(*BasicRewardsGroup, rewards.basic, BasicRewardsGos, !rewards.basic.empty() && !isDeadline);
    ShowRewards(*WinnerBonusGroup, rewards.win, WinnerBonusGos, !rewards.win.empty() && !isDeadline);
    ShowRewards(*PickupsGroup, pickups, PickupsGos, !pickups.empty() || !rewards.pickups.empty());
    // Comes last, because the layout depends on which parts were just switched on or off.
    Layout::RebuildNow(*RaceRewards);
}

bool CoreResultUI::ShouldHavePiggyBank() const {
    const auto bank = FirstPiggyBank();
    // The order matters: the test of the bank also covers the profile read after it, and the tier
    // test at the end is what BindPiggyBank(true) relies on when it dereferences the tier.
    return LoadingUI::Mode == NORMAL && !ShownPiggyBank && !Game::DisablePiggyBank && bank && !bank->Bought &&
           Game::gamePlayer->HighestLeague() >= Game::settings().PiggyBankSettings->UnlockLeague &&
           bank->GetTierData() != nullptr;
}

void CoreResultUI::BindPiggyBank(bool show) const {
    const auto bank = show ? FirstPiggyBank() : nullptr;
    SetActiveIfNeeded(PiggyBank, bank != nullptr);
    if (!bank) {
        return;
    }

    const PiggyBankTier& tier = *bank->GetTierData();
    const int32_t gems = bank->GemsCurrent();
    ResultBG->SetActive(true);
    SetText(PBGemsStartingText, std::to_string(tier.GemsStarting));
    SetText(PBGemsFullText, std::to_string(tier.GemsFull));
    SetText(PBGemsCurrentText, std::to_string(gems));
    // The range is set before the value, so the gems are placed within this tier's limits.
    PBGemSlider->SetMax(static_cast<float>(tier.GemsFull));
    PBGemSlider->SetMin(static_cast<float>(tier.GemsStarting));
    PBGemSlider->SetValue(static_cast<float>(gems));
    PBImage->SetSprite(PBSprites->Get(bank->MetaEvent));
    // Both flags are worked out from the gems before this race is added. With 92 gems, 10 per race
    // and 100 as full, WasFull is false and WillBeFull is true, since 102 reaches 100.
    PiggyBank->SetBool("WasFull", gems >= tier.GemsFull);
    PiggyBank->SetBool("WillBeFull", gems + tier.GemsPerRace >= tier.GemsFull);
}

void CoreResultUI::OnPiggyBankAnimation() const {
    if (const auto bank = FirstPiggyBank(); bank && bank->GetTierData() != nullptr) {
        // The slider still holds the old count while the bank already has the new one, so the
        // numbers run from one to the other, for example from 40 to 50.
        UIAnim()
            .SliderAndText(PBGemSlider, PBGemsCurrentText, "{0}", RoundToInt(PBGemSlider->Value()), bank->GemsCurrent())
            .PunchScale(Ref<Component>(PBGemsCurrentText))
            .PunchScale(PBFullBadge);
    }
}

bool CoreResultUI::ShouldHaveRecentResults() const {
    // Slot 0 is the player's, so this stage follows only a win.
    return Game::gamePlayer && LoadingUI::Mode == NORMAL && winnerIdx == 0 && !ShownRecentResults && recentResultData &&
           (recentResultData->size() >= kFewestRecentResults || Game::isDebugBuild());
}

void CoreResultUI::BindRecentResults() {
    HideVersusScreen();
    ShownRecentResults = true;
    ResultBG->SetActive(true);
    ResultsObject->SetActive(false);
    RecentResultGroup->SetActive(true);

    Results& rows = *recentResultData;
    // The opponent's corrected time has to be in place before InsertOwnResult, which finds the
    // player's place by comparing times.
    Singleton<ZoneRace>::DoIfNotNull([&](ZoneRace& race) {
        SetActiveIfNeeded(race.Props->TrackEndTrigger->FinishLineAnim, false);
        SetActiveIfNeeded(race.Props->TrackEndTrigger->EndLine, false);
        TakeOpponentTime(rows, race);
    });
    // The stage requires winnerIdx to be 0, so the winning car is the player's own.
    InsertOwnResult(rows, *WinningCar);
    AssignSubArray(rows, recentResults);
}

// A lost tutorial starts over, and a replay without a stake reloads its level. Everything else
// goes to the lobby, including a replay that has a stake.
void CoreResultUI::LeaveScene() const {
    const GameMode mode = LoadingUI::Mode;
    const bool lostTutorial = mode == TUTORIAL && winnerIdx != 0;
    const bool browsesRacePairs = mode == RACEREPLAY && !LoadingUI::ContextAs<std::shared_ptr<StakeData>>();
    if (lostTutorial || browsesRacePairs) {
        LoadingUI::ReloadCurrentLevel();
        return;
    }

    // Uses up one unit for each league race left this way and stops at zero. The change is
    // announced before the lobby starts to load.
    if (const auto& profile = Game::gamePlayer; mode == NORMAL && profile && profile->IAdsCleanR > 0) {
        --profile->IAdsCleanR;
        NotifyChange(profile);
    }
    LoadingUI::LoadLevel(LoadingUI::kLobbyScene);
}

// Unlike LeaveScene, this reloads the level for a replay with a stake as well, and it leaves
// IAdsCleanR alone.
void CoreResultUI::OnBack() const {
    LoadingUI::Mode == RACEREPLAY ? LoadingUI::ReloadCurrentLevel() : LoadingUI::LoadLevel(LoadingUI::kLobbyScene);
}

void CoreResultUI::OnRetryByAds() const {
    Singleton<RewardedAdsManager>::DoIfNotNull([this](RewardedAdsManager& adverts) {
        adverts.ShowAd(GetNode(), RewardedAdsManager::RewardType::RetrySoloChallenge);
    });
}

}  // namespace vt
