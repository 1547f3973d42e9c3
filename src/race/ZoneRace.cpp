/*
 * Sets up a race as one routine, SetUp(), which can be stopped and started over. It waits for the
 * screens, clears the last race, lays the road, loads the cars that the game mode asks for, and
 * ends by starting the countdown. The loaders share their results through members such as
 * PlayerCard and opponentCar, which later steps read, so the order of the steps matters. The waits
 * on the driving display look it up afresh at each poll, since it may go while they run.
 */
#include "race/ZoneRace.h"

#include "car/Car.h"
#include "events/StakeData.h"
#include "framework/localization/Localization.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/LHelp.h"
#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "game/loading/SceneReadyMarker.h"
#include "game/profile/Card.h"
#include "game/profile/GamePlayer.h"
#include "garage/preview/CarView3D.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/core/log/Console.h"
#include "platform/core/reflect/Describe.h"
#include "platform/input/Input.h"
#include "platform/render/scene/Camera.h"
#include "platform/ui/Rect.h"
#include "race/EventRuns.h"
#include "race/LeagueRace.h"
#include "race/RaceEndTrigger.h"
#include "race/TutorialSettings.h"
#include "race/pairs/RaceRecordingUI.h"
#include "race/record/CarRecordSave.h"
#include "race/screens/CoreCarSelectionUI.h"
#include "race/screens/CoreDrivingUI.h"
#include "race/screens/CoreResultUI.h"
#include "race/screens/CoreVSUI.h"
#include "race/track/Track.h"
#include "race/track/ZoneTrackProps.h"
#include "race/track/pickups/CoreRingPlacer.h"
#include "rendering/CameraEffects.h"

namespace vt {

VT_CLASS(ZoneRace, MPBehaviour, singleton, Tracks, Segments, Props, PreviewCamera, PreviewCameraShadowDistance,
         RingPlacer, DifficultyControl, DebugCar, DebugCarSkin, DebugCarLevel, DebugRingCount, DebugOpponentCar,
         DebugOpponentCarSkin, DebugOpponentCarLevel);

namespace {

constexpr char kRacingPlaylist[] = "Racing";
constexpr float kMusicFadeSeconds = 0.1f;

Ref<CoreDrivingUI> Display() {
    return Singleton<CoreDrivingUI>::Instance();
}

Ref<RaceRecordingUI> RacePairScreen() {
    return Singleton<RaceRecordingUI>::Instance();
}

// SetUp() polls this before it touches the scene. ProcessCarSelection() relies on it, as it uses
// the selection screen without a null check.
bool AreScreensReady() {
    const Ref<CameraEffects> effects = Singleton<CameraEffects>::Instance();
    return effects && effects->IsApplied() && Display() && Singleton<CoreResultUI>::Instance() &&
           Singleton<CoreVSUI>::Instance() && Singleton<CoreCarSelectionUI>::Instance();
}

void MarkSceneReady() {
    Singleton<SceneReadyMarker>::DoIfNotNull([](SceneReadyMarker& marker) { marker.Ready = true; });
}

/// Tells the versus screen that both cars are there, and waits while it shows them.
Routine PresentDuel() {
    Singleton<CoreVSUI>::DoIfNotNull([](CoreVSUI& versus) { versus.SetFound(); });
    // A missing display ends the wait, so the set-up cannot hang on a screen that has gone.
    co_await Until([] { return !Display() || Display()->IsReadyToCountDown(); });
}

std::string OwnResourceName(const Card& card) {
    return Card::GetResourceName(card, card.GetAdditionalData().get());
}

}  // namespace

Ref<Car> ZoneRace::CurrentPlayerCar() {
    const Ref<ZoneRace> race = Singleton<ZoneRace>::Instance();
    return race ? race->playerCar : nullptr;
}

Ref<Car> ZoneRace::CurrentOpponentCar() {
    const Ref<ZoneRace> race = Singleton<ZoneRace>::Instance();
    return race ? race->opponentCar : nullptr;
}

void ZoneRace::OnStart() {
    Restart();
}

void ZoneRace::OnDestroy() {
    MPBehaviour::OnDestroy();
    RestoreShadowDistance();
}

// The running set-up is stopped first; otherwise two of them would fill the same car slots side by
// side. Whatever the stopped one left half done is cleared by CleanUpCars() in the new one.
void ZoneRace::Restart() {
    settingUp.Stop();
    settingUp = StartRoutine(SetUp());
}

Routine ZoneRace::SetUp() {
    if (LoadingUI::Mode != GameMode::RACEREPLAY) {
        SetActiveIfNeeded(RacePairScreen(), false);
    } else if (OfferRacePair()) {
        co_await AwaitRacePair();
    } else {
        // Without a race to show, the scene is left for the lobby and the set-up ends here, before
        // any road or car exists.
        LoadingUI::LoadLevel(LoadingUI::kLobbyScene);
        co_return;
    }
    co_await Until(AreScreensReady);

    // The old cars go before the new road is laid, and the finish line's count is reset with them.
    CleanUpCars();
    GenerateTrack();
    SetupPreviewCamera();
    co_await LoadCars();

    InitAndPlaceCars();
    PrepareTrackProps();
    CancelPreviewCamera();
    // This serves the modes that had no screen to open while loading, such as the tutorial and the
    // test drive. Where the scene was marked already, it only sets the same flag again.
    MarkSceneReady();
    ShowDrivingUI(true, true);
    SetCarCameraView();

    // The tutorial holds its countdown back until the display's Finger is hidden.
    if (LoadingUI::Mode == GameMode::TUTORIAL) {
        co_await Until([] { return Display() && !Display()->Finger->GetNode().IsActive(); });
    }
    StartCountDown();
}

// With a stake to replay, the pair is chosen here, the screen stays hidden, and PlayerCard is
// taken from the recorded run. Without one, the screen opens for the viewer to choose. A scene
// that has no such screen also counts as success, so false comes only from a stake whose race
// failed to load.
bool ZoneRace::OfferRacePair() {
    const Ref<RaceRecordingUI> screen = RacePairScreen();
    if (!screen) {
        return true;
    }

    const auto stake = ReplayedStake();
    SetActiveIfNeeded(screen, !stake);
    if (!stake) {
        screen->Assign(Game::gamePlayer);
        return true;
    }

    // A failure must not escape into SetUp(), which needs the false to send the viewer back to the
    // lobby.
    try {
        screen->SelectStakeRace(*stake);
        PlayerCard = CardOf(*screen->SelectedPlayer);
        return true;
    } catch (const std::exception& error) {
        Console::Error("The race of stake {} cannot be shown: {}", stake->ID, error.what());
        return false;
    }
}

Routine ZoneRace::AwaitRacePair() {
    StartPreparingPlayerPlate();
    // The scene is marked ready before the wait, because the viewer may have to pick the pair on
    // this screen first.
    MarkSceneReady();
    if (RacePairScreen()) {
        co_await Until([] { return !RacePairScreen() || RacePairScreen()->Ready; });
        SetActiveIfNeeded(RacePairScreen(), false);
        co_await NextFrame();
    }
}

// The order of the checks matters. Replay and tutorial come before the profile check, so that they
// work without a profile and do not turn into a test drive. With a profile, a mode that matches
// none of the cases gets an empty routine, and the race is set up without cars.
Routine ZoneRace::LoadCars() {
    if (LoadingUI::Mode == GameMode::RACEREPLAY) {
        return LoadReplayCars();
    }
    if (LoadingUI::Mode == GameMode::TUTORIAL) {
        return LoadTutorialCars();
    }
    if (!Game::gamePlayer) {
        return LoadTestDriveCars();
    }
    if (LoadingUI::Mode == GameMode::NORMAL) {
        return LoadLeagueCars();
    }
    return LoadingUI::IsChallenge() ? LoadChallengeCars() : Routine();
}

Routine ZoneRace::LoadReplayCars() {
    const auto run = RacePairScreen()->SelectedPlayer;
    // Both cars load side by side, and the duel is presented only once both are done.
    co_await LHelp::ForParallel(
        RoutineList(SwapPlayerCar(Card::GetResourceName(*PlayerCard, run->uad.get()), PlayerCard, run),
                    SwapOpponentCar(RacePairScreen()->SelectedOpponent)));
    Audio::PlayPlaylist(kRacingPlaylist);
    co_await PresentDuel();
}

Routine ZoneRace::LoadTutorialCars() {
    // The countdown stays hidden while the cars load; StartCountDown() shows it again.
    SetActiveIfNeeded(Props->CountDown, false);
    StartPreparingPlayerPlate();
    Audio::PlayPlaylist(kRacingPlaylist);
    Audio::FadeMusic(1, kMusicFadeSeconds);

    const Ref<TutorialSettings> tutorial = GetNode().Get<TutorialSettings>();
    PlayerCard = NewCard(tutorial->PlayerCar, tutorial->PlayerCarLevel);
    const std::string carName = Card::GetResourceName(*PlayerCard, tutorial->PlayerUAD.get());
    // The empty runs mean that neither car is handed a recording here.
    co_await LHelp::ForParallel(RoutineList(SwapPlayerCar(carName, PlayerCard, {}), SwapOpponentCar({})));
    ShowDrivingUI(true, false);
}

Routine ZoneRace::LoadLeagueCars() {
    co_await ProcessCarSelection();
    Singleton<CoreVSUI>::DoIfNotNull([](CoreVSUI& versus) { versus.StartVSAnimation(); });

    // Loading stalls a frame, so it waits for a moment of the animation in which that does not show.
    co_await Until([] { return !Display() || Display()->IsReadyToLoadDuringVSAnimation(); });
    co_await LHelp::ForParallel(
        RoutineList(SwapPlayerCar(OwnResourceName(*PlayerCard), PlayerCard, {}), SwapOpponentCar({})));
    // The plates are bound by routines that nobody awaits, so this is where the race waits for
    // both of them. PlateBindingDone is a set of flags and must equal All; the player's flag alone
    // is not enough.
    co_await Until([] { return !Display() || Display()->PlateBindingDone == CoreDrivingUI::All; });
    co_await PresentDuel();
}

Routine ZoneRace::LoadChallengeCars() {
    co_await ProcessCarSelection();
    // The player's car loads outside the try block: a challenge can do without its ghost, but not
    // without this car, so a failure here goes on to the caller.
    co_await SwapPlayerCar(OwnResourceName(*PlayerCard), PlayerCard, {});

    try {
        // No ghost is a normal outcome, and the player then drives alone.
        if (const auto run = EventRuns::FindGhost()) {
            co_await SwapOpponentCar(run);
            opponentCar->SetGhostLayer();
        }
    } catch (const std::exception& error) {
        // The entry has been paid for, and a challenge is just as good without its ghost.
        Console::Error("The event's ghost cannot be raced: {}", error.what());
        // The failure may have come after the car was in its slot, so the slot is emptied and
        // later steps see no opponent.
        RemoveOpponent();
    }
}

Routine ZoneRace::LoadTestDriveCars() {
    std::vector<Routine> loads = RoutineList(SwapPlayerCar(TestDriveResourceName(DebugCar, DebugCarSkin), {}, {}));
    // Shift is read once, at this moment, so it must be held while the scene loads or restarts to
    // get an opponent.
    if (Input::IsHeld(Key::Shift)) {
        loads.push_back(SwapOpponentCar({}));
    }
    co_await LHelp::ForParallel(std::move(loads));
    ShowDrivingUI(true, true);
}

// Shows the selection screen and polls it each frame until it reports Ready. Both callers
// dereference PlayerCard as soon as this returns, so the choice must be stored there by then.
Routine ZoneRace::ProcessCarSelection() {
    StartPreparingPlayerPlate();

    const Ref<CoreCarSelectionUI> selection = Singleton<CoreCarSelectionUI>::Instance();
    selection->Assign(Game::gamePlayer);
    SetActiveIfNeeded(selection, true);

    while (!selection->Ready) {
        // The loader stays up until the preview has its first car, so that the screen never opens empty.
        const Ref<CarView3D> preview = Singleton<CarView3D>::Instance();
        // A preview that is missing or has nothing assigned will not bring a car, so waiting for
        // one would keep the loader up for good.
        if (!preview || !preview->IsAssigned() || !preview->GetSpawnedCar().empty()) {
            MarkSceneReady();
        }
        co_await NextFrame();
    }

    SetActiveIfNeeded(selection, false);
    Singleton<CarView3D>::DoIfNotNull([](CarView3D& preview) {
        preview.Unassign();
        preview.Clean();
    });
    Audio::PlayPlaylist(kRacingPlaylist);
}

void ZoneRace::StartPreparingPlayerPlate() {
    const Ref<CoreDrivingUI> display = Display();
    const auto& player = Game::gamePlayer;
    // With a profile, a plate that is already bound is kept, so a restart does not bind it twice.
    // Without a profile the default name is simply bound again.
    if (!display || (player && (display->PlateBindingDone & CoreDrivingUI::Player) != 0)) {
        return;
    }

    if (!player) {
        StartRoutine(display->BindPlate(false, Game::localization->Get(Localization::EKey::DEFAULTPLAYERNAME), "", ""));
    } else if (ReplayedStake()) {
        const CarRecordSave& run = *RacePairScreen()->SelectedPlayer;
        StartRoutine(display->BindPlate(false, run.playerName, run.plate, run.userID));
    } else {
        StartRoutine(display->BindPlate(false, player->Name, player->Plate, player->CloudKitID));
    }
}

void ZoneRace::ShowDrivingUI(bool show, bool showRaceGroup) {
    Singleton<CoreDrivingUI>::DoIfNotNull([&](CoreDrivingUI& display) {
        display.GetNode().SetActive(show);
        display.RaceGroup->SetActive(showRaceGroup);
        display.UpdateMode();
        // Cards are compared by identity, so repeated calls during one set-up leave the display
        // alone, while a new card object is assigned even if it equals the old one.
        if (PlayerCard && display.AssignedTo() != PlayerCard) {
            display.Assign(PlayerCard);
        }
    });
}

void ZoneRace::StartCountDown() {
    SetActiveIfNeeded(Props->CountDown, true);
    Singleton<CoreDrivingUI>::DoIfNotNull([](CoreDrivingUI& display) {
        // The flag is cleared before the countdown starts, so that a value left by the last race
        // is not taken for this one's.
        display.IsCountDownPreFinished = false;
        CoreDrivingUI::StartCountDown();
    });
}

void ZoneRace::CleanUpCars() {
    Replace(playerCar, {});
    // A set-up stopped in the middle of a swap could leave this true, and IsSwappingCar() would
    // then go on reporting a swap.
    swapingPlayerCar = false;
    RemoveOpponent();
    Props->TrackEndTrigger->Reset();
}

}  // namespace vt
