/*
 * Drives the display during a race: which groups each mode shows, the steering wheel's resting
 * place, the overdrive button, the markers over the cars, the pickups and the name plates. The
 * race asks the IsReady methods how far the versus screen and the countdown have come, and they
 * answer from the current animator states. Assign prepares the display for a new card, and
 * UpdateMode chooses the groups from LoadingUI::Mode. Pickups are stored in the player's
 * RaceCollection or in otherCollectibles, and ShowCollectible reads them back through
 * FindCollected, so the amount must be stored before it is shown.
 */
#include "race/screens/CoreDrivingUI.h"

#include "car/Car.h"
#include "car/driving/SteeringDial.h"
#include "events/SoloChallengeConfig.h"
#include "events/SoloStageData.h"
#include "framework/component/MPBehaviour.h"
#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/localization/Localization.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/SafeSetterExtensions.h"
#include "game/amounts/UniAmount.h"
#include "game/amounts/UniAmountUI.h"
#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "game/loading/GameMode.h"
#include "game/loading/LoadingUI.h"
#include "game/profile/Card.h"
#include "game/profile/GamePlayer.h"
#include "game/profile/RaceCollection.h"
#include "lobby/NamePlate.h"
#include "lobby/PopupDebugs.h"
#include "platform/animation/Animator.h"
#include "platform/core/Lists.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Format.h"
#include "platform/render/scene/Camera.h"
#include "platform/scene/Method.h"
#include "platform/scene/Time.h"
#include "platform/ui/Rect.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "race/EventRuns.h"
#include "race/ZoneRace.h"
#include "race/screens/CoreVSUI.h"
#include "race/screens/EmotionMarker.h"
#include "race/track/ZoneTrackProps.h"
#include "race/track/pickups/CoreRing.h"

namespace vt {
namespace {

using enum GameMode;

// The opacity of the overdrive group when the boost cannot be used.
constexpr float kSpentOverdriveAlpha = 0.3f;
constexpr float kYouMarkerFadeSeconds = 1;

// Takes the states that still lie ahead of the wanted point, so any state not named counts as past
// it. With "Initing" and "Start" given, "Searching" yields true. An animator that is not running
// yields false in every state.
bool IsRunningPast(const Animator& animator, std::initializer_list<std::string_view> states) {
    return animator.IsRunning() && std::ranges::find(states, animator.StateName()) == states.end();
}

// EventRuns is asked only when there is a player.
bool OffersRestart() {
    return LoadingUI::IsSoloChallenge() || LoadingUI::Mode == DEADLINE || (Game::gamePlayer && EventRuns::HasResult());
}

// The stars already won choose the next level to beat, up to the last one: with three levels, 0
// stars give the first level, and 2 or 3 stars both give the third. Without a stage the target is
// 0. A stage must have at least one level, or at() throws.
int32_t TargetScore() {
    const auto stage = LoadingUI::ContextAs<std::shared_ptr<SoloStageData>>();
    if (!stage || !stage->ReferenceStage) {
        return 0;
    }

    const auto& levels = stage->ReferenceStage->Levels;
    return levels.at(Clamp(stage->Stars, 0, static_cast<int32_t>(levels.size()) - 1))->ScoreLimit;
}

// The pointer leads into the vector and holds only until the vector grows or shrinks. Null means
// that the id is not there.
UniAmount* FindAmount(std::vector<UniAmount>& amounts, const std::string& id) {
    const auto found = std::ranges::find(amounts, id, &UniAmount::id);
    return found != amounts.end() ? &*found : nullptr;
}

}  // namespace

VT_CLASS(CoreDrivingUI, MPBehaviour, singleton, RaceGroup, TimeBG, ChallengeGroup, StyleGroup, CollectibleGroup,
         RestartButton, TapToContinue, Finger, HiddingGroup, VSSUI, Collectibles, StylePose, StyleTime, StyleSpeed,
         ColorEffects, StyleBadge, BowlingBadge, ChallengeCurrent, ChallengeRequirement, OverdriveBoostGroup,
         OverdriveBoostButton, Wheel, emotionMarkers, CanvasObject, CanvasTrans, SpeedText, PlayerProgress,
         OpponentProgress, TimeText, TimeBonusAnimator, TimeBonusText, StateIndicatorDrag, StateIndicatorDrift,
         StateIndicatorStart, StateIndicatorTerrain, StateIndicatorCloseToWall, ConditionalAnims, ConditionalIcons,
         AnimeEffect, YouPartDisappearAfter, YouPartOpponentDistance);
VT_METHODS(CoreDrivingUI, TapToContinueButton, OverDriveDown, OverDriveUp, OverDriveExit, OverDriveBoost, OnRestart);

void CoreDrivingUI::OnWake() {
    MPBehaviour::OnWake();

    // The scene's own position is taken first, as the fallback for players who have not chosen the
    // static wheel.
    originalWheelPosition = Wheel->GetNode().LocalPosition();
    TakePlacedWheelPosition();

    // In the tutorial the finger also holds back the countdown until the player taps.
    TapToContinue->SetActive(LoadingUI::Mode == TUTORIAL);
    SetActiveIfNeeded(Finger, LoadingUI::Mode == TUTORIAL);
    for (const Ref<Node>& hidden : {RestartButton, StateIndicatorDrag, StateIndicatorDrift, StateIndicatorStart,
                                    StateIndicatorTerrain, StateIndicatorCloseToWall}) {
        hidden->SetActive(false);
    }
    // Each counter stays hidden until ShowCollectible has something to put in it.
    for (const Ref<UniAmountUI>& counter : Collectibles) {
        SetActiveIfNeeded(counter, false);
    }
}

void CoreDrivingUI::OnEnable() {
    SetActiveIfNeeded(VSSUI, true);
    // The player may have moved the wheel on the car choice screen since this one woke.
    TakePlacedWheelPosition();
}

void CoreDrivingUI::OnStart() {
    SetStyleCounters(0, 0, 0);
    zoneRace = Singleton<ZoneRace>::Instance();
    // Hidden until OnLateFrame finds a player's car and works out the real value.
    SetYouMarker(0);
}

// Changes x and y and leaves z as the scene has it. The wheel itself moves only when
// ResetWheelPosition is called.
void CoreDrivingUI::TakePlacedWheelPosition() {
    const auto& player = Game::gamePlayer;
    if (player && static_cast<SteeringDial::Mode>(player->ControlMode) == SteeringDial::Mode::Static) {
        originalWheelPosition.x = player->SCX;
        originalWheelPosition.y = player->SCY;
    }
}

void CoreDrivingUI::ResetWheelPosition() const {
    Wheel->GetNode().SetLocalPosition(originalWheelPosition);
}

bool CoreDrivingUI::ShouldHaveVSScreen() {
    return Game::gamePlayer && LoadingUI::Mode == NORMAL;
}

// Loading may begin once the versus animation is past its opening states, or at once if there is
// no versus screen.
bool CoreDrivingUI::IsReadyToLoadDuringVSAnimation() const {
    return !ShouldHaveVSScreen() || IsRunningPast(*VSSUI->animator, {"Initing", "Start"});
}

// Waits longer than the loading does: the versus screen must also be done with searching and with
// showing what it found. In the tutorial the tap that hides the finger gives the signal instead.
bool CoreDrivingUI::IsReadyToCountDown() const {
    if (LoadingUI::Mode == TUTORIAL) {
        return !Finger->GetNode().IsActive();
    }
    return !ShouldHaveVSScreen() || IsRunningPast(*VSSUI->animator, {"Initing", "Start", "Searching", "Found"});
}

// A versus node that is switched off holds nothing back. While it is active, both animators must
// be running, the versus screen must have finished where there is one, and the countdown must be
// at its end or marked as nearly finished.
bool CoreDrivingUI::IsReadyToStartRace() const {
    if (!VSSUI->GetNode().IsActive()) {
        return true;
    }

    const Ref<Animator> countDown = CountDown();
    if (!VSSUI->animator->IsRunning() || !countDown || !countDown->IsRunning()) {
        return false;
    }
    const bool isVersusOver = !ShouldHaveVSScreen() || VSSUI->animator->IsIn("Finished");
    return isVersusOver && (countDown->IsIn("Finish") || IsCountDownPreFinished);
}

bool CoreDrivingUI::IsRacingUIVisible() const {
    return RaceGroup->IsActiveInTree();
}

// Looked up on each call, and null while there is no race, so callers must check it.
Ref<Animator> CoreDrivingUI::CountDown() {
    const Ref<ZoneRace> race = Singleton<ZoneRace>::Instance();
    return race ? race->Props->CountDown : nullptr;
}

void CoreDrivingUI::StartCountDown() {
    if (const Ref<Animator> countDown = CountDown()) {
        countDown->Trigger("Start");
    }
}

void CoreDrivingUI::UpdateMode() {
    const GameMode mode = LoadingUI::Mode;
    // This mode leaves every group as it was.
    if (mode == _REMOVED) {
        return;
    }

    const bool isScored = mode == SOLOSTYLE || mode == SOLOBOWLING;
    // DisabledCollecctibles matters only in normal modes, where it keeps a later UpdateMode from
    // showing the group again. Among the other modes only DEADLINE shows it.
    CollectibleGroup->SetActive(LoadingUI::IsNormal() ? !DisabledCollecctibles : mode == DEADLINE);
    ChallengeGroup->SetActive(isScored);
    TimeBG->SetActive(LoadingUI::IsChallenge() && mode != SOLOSTYLE);
    RestartButton->SetActive(OffersRestart());
    StyleGroup->SetActive(mode == SOLOSTYLE);
    SetActiveIfNeeded(TimeBonusAnimator, mode == DEADLINE);
    if (isScored) {
        ShowScoreTarget();
    }
}

void CoreDrivingUI::ShowScoreTarget() const {
    const std::string format = Game::localization->Get(Localization::EKey::CHALLENGETARGET_0COUNT);
    // The target is put into the localized text, while the current score starts again from 0.
    SetText(ChallengeRequirement, Format(format, TargetScore()));
    SetText(ChallengeCurrent, "0");
    SetActiveIfNeeded(StyleBadge, LoadingUI::Mode == SOLOSTYLE);
    SetActiveIfNeeded(BowlingBadge, LoadingUI::Mode == SOLOBOWLING);
}

void CoreDrivingUI::Assign(std::shared_ptr<Card> card) {
    MPBehaviourOf::Assign(card);

    SetText(SpeedText, "0");
    // Hidden through its opacity, so the group stays active and its contents keep working.
    HiddingGroup->alpha = PopupDebugs::DrivingUIShown ? 1 : 0;
    // Cleared before ShowOverdrive, which would otherwise show the boost left from the previous
    // card.
    HasOverdriveBoost = false;
    ShowOverdrive();
}

// Reads the car and the player afresh, so it must be called again after either changes.
// HasOverdriveBoost decides whether the group is shown at all; a boost already used leaves it
// visible but dimmed and deaf to touches.
void CoreDrivingUI::ShowOverdrive() const {
    const Ref<Car> car = ZoneRace::CurrentPlayerCar();
    const bool isAvailable = car && !car->OverdriveBoosted;
    const int32_t layout = Game::gamePlayer ? Game::gamePlayer->OverdriveControlMode : 0;

    // One button for each control layout, and only the player's own is active. Without a player
    // the first is used.
    for (int32_t i = 0; i < std::ssize(OverdriveBoostButton); ++i) {
        Button& button = *OverdriveBoostButton[i];
        button.GetNode().SetActive(i == layout);
        button.SetEnabled(isAvailable);
        button.SetInteractable(isAvailable);
    }

    SetActiveIfNeeded(OverdriveBoostGroup, HasOverdriveBoost);
    OverdriveBoostGroup->alpha = isAvailable ? 1 : kSpentOverdriveAlpha;
    OverdriveBoostGroup->blocksRays = isAvailable;
    OverdriveBoostGroup->interactable = isAvailable;
}

// All conditions are checked again here, because the call may come before the start or after the
// boost has been used.
void CoreDrivingUI::OverDriveBoost() {
    const Ref<Car> car = ZoneRace::CurrentPlayerCar();
    if (HasOverdriveBoost && IsAssigned() && car && car->started && !car->OverdriveBoosted) {
        car->OverDriveBoost();
        ShowOverdrive();
    }
}

// Each call also sets off the colour effects, even if no value has changed.
void CoreDrivingUI::SetStyleCounters(float pose, float time, float speed) const {
    StylePose->SetValue(pose);
    StyleTime->SetValue(time);
    StyleSpeed->SetValue(speed);
    for (const Ref<Animator>& effect : ColorEffects) {
        effect->Trigger("Ping");
    }
}

void CoreDrivingUI::SetYouMarker(float amount) const {
    for (const Ref<EmotionMarker>& marker : emotionMarkers) {
        marker->YouMarkerAlpha = amount;
    }
}

void CoreDrivingUI::OnLateFrame() {
    if (!zoneRace || !zoneRace->playerCar) {
        return;
    }

    const Car& car = *zoneRace->playerCar;
    // Full strength until the race starts. After that, with YouPartDisappearAfter at 3, it stays
    // at 1 for 3 seconds, is 0.5 at 3.5 seconds and reaches 0 at 4.
    float amount = 1;
    if (car.started) {
        amount = std::min(1.f, YouPartDisappearAfter + kYouMarkerFadeSeconds - (Time::Now() - car.RaceStartTime));
    }
    if (const Ref<Car> opponent = zoneRace->opponentCar) {
        const float gap = glm::distance(car.GetNode().Position(), opponent->GetNode().Position());
        // A close opponent brings the marker back. With YouPartOpponentDistance at 10, a gap of 20
        // gives 0, 17.5 gives the root of 0.25, which is 0.5, and 10 gives 1; smaller gaps go
        // above 1. The inner max keeps the root from a negative number, which would give NaN.
        amount = std::max(amount, std::sqrt(std::max(0.f, 2 - gap / YouPartOpponentDistance)));
    }

    SetYouMarker(amount);
    PutNearerMarkerOnTop();
}

// Compares the first two markers only. The last sibling is drawn over the others, so the marker
// nearer to the camera covers the farther one.
void CoreDrivingUI::PutNearerMarkerOnTop() const {
    const Ref<Camera> camera = Game::MainCamera();
    if (!camera || emotionMarkers.size() < 2) {
        return;
    }

    const auto distanceOf = [&](size_t slot) {
        return glm::distance(emotionMarkers[slot]->WorldPosition(), camera->GetNode().Position());
    };
    SetAsLastSibling(emotionMarkers[distanceOf(0) < distanceOf(1) ? 0 : 1]->GetNode());
}

// Goes from the world to the screen, then to the canvas's plane, and back to a world position on
// that plane. Without a camera or a point on the canvas, the target stays where it was.
void CoreDrivingUI::SetUIPosBasedOnWorldPos(Vec3 worldPosition, Node& target) const {
    const Ref<Camera> camera = Game::MainCamera();
    if (const auto point = camera ? CanvasTrans->ScreenToLocal(camera->WorldToScreen(worldPosition)) : std::nullopt) {
        target.SetPosition(CanvasTrans->GetNode().PointToWorld(Vec3(*point, 0)));
    }
}

void CoreDrivingUI::AddCollectible(CoreRing::Type type) {
    // A replay shows pickups that were made earlier, so they must not be counted again.
    if (LoadingUI::Mode == RACEREPLAY) {
        return;
    }

    // Rings are not added to any amount. Gems count as hard currency, and each remaining type as
    // soft currency.
    if (type != CoreRing::Type::RING) {
        const std::string id = type == CoreRing::Type::GEM ? UniIDs::HardCurrency : UniIDs::SoftCurrency;
        if (Game::gamePlayer) {
            UniAmount::AddUniAmount(Game::gamePlayer->RaceCollection->pickups, UniAmount::Type::CURRENCY, id, 1);
        } else {
            UniAmount::AddUniAmount(otherCollectibles, UniAmount::Type::CURRENCY, id, 1);
        }
        ShowCollectible(id);
    }
    if (type == CoreRing::Type::CASH && LoadingUI::Mode == TUTORIAL) {
        ++LoadingUI::TutorialCollectedCoins;
    }
    NotifyChange(Game::gamePlayer);
}

// Raises the amount wherever it is already held, in the player's pickups or in otherCollectibles.
// An id that is new to both starts in otherCollectibles with 1.
void CoreDrivingUI::AddCollectible(const std::string& id) {
    if (UniAmount* held = FindCollected(id)) {
        ++held->amount;
    } else {
        otherCollectibles.push_back(UniAmount::Currency(id, 1));
    }
    ShowCollectible(id);
}

// The player's pickups go first, so an id present in both lists is read from there. The result
// must not be kept while amounts are being added.
UniAmount* CoreDrivingUI::FindCollected(const std::string& id) {
    UniAmount* booked = Game::gamePlayer ? FindAmount(Game::gamePlayer->RaceCollection->pickups, id) : nullptr;
    return booked != nullptr ? booked : FindAmount(otherCollectibles, id);
}

// Needs an amount already stored for the id, as the result of FindCollected is used without a
// check.
void CoreDrivingUI::ShowCollectible(const std::string& id) {
    AddIfNotThere(collectibleTypes, id);

    // The order of first pickup fixes the counter: a gem takes the first and cash the second, and
    // another gem updates the first again. Types beyond the number of counters are still collected
    // but not shown.
    const size_t place = std::ranges::find(collectibleTypes, id) - collectibleTypes.begin();
    if (place < Collectibles.size()) {
        Collectibles[place]->Assign(*FindCollected(id));
        SetActiveIfNeeded(Collectibles[place], true);
    }
}

void CoreDrivingUI::DisableCollectible() {
    CollectibleGroup->SetActive(false);
    // Remembered, because UpdateMode sets the group's visibility anew.
    DisabledCollecctibles = true;
}

// The strings are taken by value, so the coroutine has its own copies while it is suspended. Only
// the opponent's name goes through the word filter.
Routine CoreDrivingUI::BindPlate(bool opponent, std::string name, std::string plateType, std::string userID) {
    const Ref<Node> target = opponent ? VSSUI->OpponentPlateParent : VSSUI->PlayerPlateParent;
    NamePlate::SpawnInto(this, *VSSUI, target,
                         {.plateName = plateType, .userID = userID, .text = name, .wordFilter = opponent});

    // A spawn that has failed must not hold the race up.
    co_await Until([this, target] { return GetPlate(target) || !NamePlate::IsBindingBlocked(target); });
    // Each side adds its own bit, so the two plates can finish in either order without wiping out
    // each other's mark.
    PlateBindingDone |= opponent ? Opponent : Player;
}

// Any target other than the player's parent counts as the opponent's, and GetPlate decides in the
// same way.
void CoreDrivingUI::SetPlate(Ref<NamePlate> plate, Ref<Node> target) {
    (target == VSSUI->PlayerPlateParent ? MyNamePlate : OpponentNamePlate) = plate;
}

Ref<NamePlate> CoreDrivingUI::GetPlate(Ref<Node> target) const {
    return target == VSSUI->PlayerPlateParent ? MyNamePlate : OpponentNamePlate;
}

void CoreDrivingUI::TapToContinueButton() const {
    TapToContinue->SetActive(false);
    // IsReadyToCountDown waits for the finger to go, so this tap lets the tutorial's countdown
    // begin.
    SetActiveIfNeeded(Finger, false);
}

// Works only while there is a car that has not finished. The car is destroyed before the level is
// asked to load again.
void CoreDrivingUI::OnRestart() const {
    if (const Ref<Car> car = ZoneRace::CurrentPlayerCar(); car && car->finished < 1) {
        Destroy(car->GetNode());
        LoadingUI::ReloadCurrentLevel();
    }
}

}  // namespace vt
