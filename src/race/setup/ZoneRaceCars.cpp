// Loading the two cars, and putting them on the start line.

#include "car/Car.h"
#include "events/StakeData.h"
#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "framework/settings/UserAdditionalData.h"
#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "game/profile/Card.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/log/Console.h"
#include "platform/core/random/Random.h"
#include "platform/core/reflect/Enum.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "race/LeagueRace.h"
#include "race/TutorialSettings.h"
#include "race/ZoneRace.h"
#include "race/pairs/RaceRecordingUI.h"
#include "race/record/CarRecordSave.h"
#include "race/record/CarRecorder.h"
#include "race/screens/CoreCarSelectionUI.h"
#include "race/screens/CoreDrivingUI.h"
#include "race/screens/CoreVSUI.h"
#include "race/screens/EmotionMarker.h"
#include "race/track/Track.h"
#include "race/track/ZoneTrackProps.h"
#include "race/track/pickups/BoostPatch.h"
#include "race/traffic/TrafficControl.h"

namespace vt {
namespace {

// A loaded car waits out of sight until it is placed.
constexpr Vec3 kPlayerWaitingPlace{0, 1000, 0};
// A hundred units above the player's place, so that two waiting cars do not share one spot.
constexpr Vec3 kOpponentWaitingPlace{0, 1100, 0};
constexpr float kFarAheadMetres = 1000;
constexpr float kClearStartMetres = 50;

/// A car that is too strong or too weak for its league would make an unfair ghost.
bool IsOutsideCaps(const Card* card) {
    // Needs a player profile. A league without caps, a missing card and a debug build each count
    // as within the caps.
    const CarCaps* caps = CarCaps::Get(Game::gamePlayer->League());
    return caps != nullptr && card != nullptr && !card->IsInCarCaps(*caps) && !Game::isDebugBuild();
}

Ref<CarRecorder> AddRecording(Car& car) {
    const Ref<CarRecorder> recorder = car.GetNode().Add<CarRecorder>();
    recorder->recordCar = car;
    return recorder;
}

Ref<CarRecorder> AddPlayback(Car& car, const CarRecordSave& run, float extraSeconds) {
    const Ref<CarRecorder> recorder = car.GetNode().Add<CarRecorder>();
    recorder->car = car;
    recorder->SetRecord(run, extraSeconds);
    return recorder;
}

// Decides between playback, recording and no recorder at all. A replay plays `run`, which must
// then be set, with no extra seconds. A normal race is recorded unless the card is outside the
// caps; in other modes RecordsReplay decides. An empty reference means that nothing is recorded.
Ref<CarRecorder> AddPlayerRecorder(Car& car, const Card* card, const CarRecordSave* run) {
    if (LoadingUI::Mode == GameMode::RACEREPLAY) {
        return AddPlayback(car, *run, 0);
    }
    if (LoadingUI::IsNormal() && IsOutsideCaps(card)) {
        Console::Info("Skipping r because of cc");
        return {};
    }
    return LoadingUI::IsNormal() || LoadingUI::RecordsReplay() ? AddRecording(car) : Ref<CarRecorder>();
}

void PutNoseOnMark(Car& car, const Node& mark) {
    // Unturned, the collider's box lies along the car's own axes.
    Node& node = car.GetNode();
    node.SetRotation({});
    // A point 1000 metres ahead has its nearest point on the box's front face. If the box ends 2.2
    // metres ahead of the node, the nose is 2.2 along the local forward axis.
    const Vec3 farAhead = node.Position() + kForward * kFarAheadMetres;
    const Vec3 nose = node.PointToLocal(car.CarCollider->WorldBounds().NearestPoint(farAhead));

    node.SetRotation(mark.Rotation());
    // The node is set back by the turned offset: with that nose and an unturned mark 100 metres
    // forward, it stands at 97.8.
    node.SetPosition(mark.Position() - mark.Rotation() * nose);
}

void HandCarsToMarkers(Ref<Car> player, Ref<Car> opponent) {
    Singleton<CoreDrivingUI>::DoIfNotNull([&](CoreDrivingUI& display) {
        // The first car passed is the one the marker belongs to. Opponent markers are left alone
        // when there is no opponent, while the player's still get an empty reference as the other
        // car.
        for (const Ref<EmotionMarker>& marker : display.emotionMarkers) {
            if (!marker->IsOpponent) {
                marker->SetCars(player, opponent);
            } else if (opponent) {
                marker->SetCars(opponent, player);
            }
        }
    });
}

}  // namespace

std::shared_ptr<Card> ZoneRace::NewCard(MetaGame::ECard car, int32_t level) {
    auto card = std::make_shared<Card>(car);
    card->level = level;
    return card;
}

std::shared_ptr<Card> ZoneRace::CardOf(const CarRecordSave& run) {
    auto card = NewCard(run.car, run.carLevel);
    card->rank = run.carRank;
    card->upgrade = run.upgrade;
    return card;
}

std::string ZoneRace::TestDriveResourceName(MetaGame::ECard car, const std::string& skin) {
    return skin.empty() ? std::string(EnumName(car)) : skin;
}

// Destroys the slot's old car before taking the new one. An empty `car` just clears the slot.
void ZoneRace::Replace(Ref<Car>& slot, Ref<Car> car) {
    if (slot) {
        Destroy(slot->GetNode());
    }
    slot = car;
}

// Loads a player car and swaps it in once it has spawned, so the old car stays in place meanwhile.
// The arguments are taken by value because a coroutine can outlive the call that started it, and
// references could dangle after the first wait.
Routine ZoneRace::SwapPlayerCar(std::string carName, std::shared_ptr<Card> card, std::shared_ptr<CarRecordSave> run) {
    // A request during a running swap is dropped, not queued, and a car that already stands there
    // under this name is not loaded again.
    if ((playerCar && currentlyPlayerLoadedCar == carName) || swapingPlayerCar) {
        co_return;
    }

    swapingPlayerCar = true;
    currentlyPlayerLoadedCar = carName;
    if (const auto spawned = co_await LastValue<Ref<Car>>(SpawnResource<Car>(carName))) {
        Replace(playerCar, *spawned);
        playerCar->body->SetPosition(kPlayerWaitingPlace);
        if (Game::gamePlayer) {
            playerCar->recorder = AddPlayerRecorder(*playerCar, card.get(), run.get());
        }
    }
    swapingPlayerCar = false;
}

// Chooses the opponent's run, loads its car and sets it up as a ghost or, without a run, as an AI.
// In a normal race with a profile the argument is replaced by the result of LoadLocal for the
// target opponent; otherwise the caller's run is used as it is.
Routine ZoneRace::SwapOpponentCar(std::shared_ptr<CarRecordSave> run) {
    float extraSeconds = 0;
    if (Game::gamePlayer && LoadingUI::Mode == GameMode::NORMAL) {
        const TargetOpponent target = GetTargetOpponent(false);
        const bool underpowered = CoreCarSelectionUI::Underpowered;
        run = CarRecordSave::LoadLocal(Game::gamePlayer->League(), Game::gamePlayer->Race(), target.value,
                                       Props->TrackStart->Position(), underpowered, CurrentTrack.Get());
        extraSeconds = DifficultyControl && !underpowered ? target.extraSeconds : 0;
    }

    OpponentRecordSave = run;
    const std::shared_ptr<Card> card = run ? CardOf(*run) : AICard();
    const std::string carName = run ? Card::GetResourceName(run->car, run->uad.get()) : AIResourceName(*card);
    if (opponentCar && currentlyOpponentLoadedCar == carName) {
        co_return;
    }

    // Unlike in SwapPlayerCar, a second request waits here for its turn.
    co_await Until([this] { return !swapingOpponentCar; });
    swapingOpponentCar = true;
    currentlyOpponentLoadedCar = carName;
    Replace(opponentCar, (co_await LastValue<Ref<Car>>(SpawnResource<Car>(carName))).value_or(nullptr));
    opponentCar->body->SetPosition(kOpponentWaitingPlace);

    IsAgainstOfflineJoe = false;
    opponentCar->Assign(card);
    if (run) {
        SetUpGhost(*run, extraSeconds);
    } else {
        SetUpAI();
    }
    PresentOpponent();
    swapingOpponentCar = false;
}

void ZoneRace::RemoveOpponent() {
    Replace(opponentCar, {});
    OpponentRecordSave.reset();
    swapingOpponentCar = false;
}

// The tutorial dictates its opponent. Otherwise the AI card derives from the player's, and the
// debug car stands in when no player card is set.
std::shared_ptr<Card> ZoneRace::AICard() const {
    if (LoadingUI::Mode == GameMode::TUTORIAL) {
        const Ref<TutorialSettings> tutorial = GetNode().Get<TutorialSettings>();
        return NewCard(tutorial->OpponentCar, tutorial->OpponentCarLevel);
    }
    return PlayerCard ? PlayerCard->CreateAICard() : NewCard(DebugOpponentCar, DebugOpponentCarLevel);
}

std::string ZoneRace::AIResourceName(const Card& card) const {
    if (LoadingUI::Mode == GameMode::TUTORIAL) {
        return Card::GetResourceName(card, GetNode().Get<TutorialSettings>()->OpponentUAD.get());
    }
    return TestDriveResourceName(card.type, PlayerCard ? "" : DebugOpponentCarSkin);
}

void ZoneRace::SetUpGhost(const CarRecordSave& run, float extraSeconds) {
    Car& ghost = *opponentCar;
    ghost.recorder = AddPlayback(ghost, run, extraSeconds);
    if (RaceRecordingUI::ShouldInitOpponentRecorder()) {
        ghost.opponentRecorder = AddRecording(ghost);
        ghost.opponentRecorder->IsForDebug = true;
        // Ties the playback to the recorder that takes down the same ghost again.
        ghost.recorder->racePairOtherRecorder = ghost.opponentRecorder;
    }

    // Any positive side becomes 1 and the rest 0, since the side later indexes the start marks.
    ghost.side = run.side > 0 ? 1 : 0;
    for (const Ref<Track>& track : Tracks) {
        track->UploadInfo = run.uploadInfo;
    }
    // In a replay InitAndPlaceCars sets this data from the selected pair.
    if (LoadingUI::Mode != GameMode::RACEREPLAY) {
        ghost.SetAdditionalData(run.uad);
    }
}

void ZoneRace::SetUpAI() {
    Car& car = *opponentCar;
    car.AI = true;
    // InitCars then gives the player side 0 in modes with an opponent.
    car.side = 1;
    if (Game::localization) {
        car.playerName = Game::localization->Get(Localization::EKey::OFFLINEPLAYERNAME);
    }

    if (LoadingUI::Mode == GameMode::TUTORIAL) {
        car.SetAdditionalData(GetNode().Get<TutorialSettings>()->OpponentUAD);
    } else {
        car.SetAdditionalData(nullptr);
        IsAgainstOfflineJoe = Game::gamePlayer && Game::gamePlayer->RaceCollection && !Game::isDebugBuild();
    }
}

// Fills the opponent's name plate if the driving display exists. The tutorial uses a localized
// name; a league race uses the car's own details and also fills the versus screen, except for a
// replayed stake.
void ZoneRace::PresentOpponent() {
    const Ref<CoreDrivingUI> display = Singleton<CoreDrivingUI>::Instance();
    if (display && LoadingUI::Mode == GameMode::TUTORIAL) {
        StartRoutine(display->BindPlate(true, Game::localization->Get(Localization::EKey::TUTORIALOPPONENT), "", ""));
    }
    if (!display || !LeagueRace::Current()) {
        return;
    }

    StartRoutine(display->BindPlate(true, opponentCar->playerName, opponentCar->playerPlate, opponentCar->playerID));
    if (!ReplayedStake()) {
        Singleton<CoreVSUI>::DoIfNotNull([this](CoreVSUI& versus) {
            versus.Bind2Car(opponentCar->AssignedTo(), OpponentRecordSave ? OpponentRecordSave->uad : nullptr, "");
        });
    }
}

// The order matters: InitCars settles the sides, which choose the start marks, and it needs the
// player's car to be loaded. The markers get the cars once these stand in place.
void ZoneRace::InitAndPlaceCars() {
    LayOutTraffic();
    InitCars();

    for (const Ref<Car>& car : {playerCar, opponentCar}) {
        if (car) {
            PutNoseOnMark(*car, *Props->TrackStartPosition.at(car->side));
        }
    }
    Props->GetNode().SetActive(true);
    Props->RecalculateEndAngleFix();
    HandCarsToMarkers(playerCar, opponentCar);

    if (LoadingUI::Mode == GameMode::RACEREPLAY) {
        const Ref<RaceRecordingUI> pair = Singleton<RaceRecordingUI>::Instance();
        playerCar->SetAdditionalData(pair->SelectedPlayer->uad);
        opponentCar->SetAdditionalData(pair->SelectedOpponent->uad);
    }
}

// Removes boosts near the start or past the finish, the latter judged by z alone: with the finish
// at z 800, a patch at 820 goes, as does one 30 metres from the start. Patches that hang under
// ZoneTrackProps stay.
void ZoneRace::PrepareTrackProps() {
    Multiton<BoostPatch>::DoIfNotNull([this](BoostPatch& patch) {
        Node& node = patch.GetNode();
        const bool isInTheWay = glm::distance(node.Position(), Props->TrackStart->Position()) < kClearStartMetres ||
                                node.Position().z > Props->TrackEnd->Position().z;
        if (isInTheWay && !node.GetInParents<ZoneTrackProps>()) {
            Destroy(node);
        }
    });
    Props->EnableRigidBodies(true);
}

void ZoneRace::LayOutTraffic() const {
    const RandomScope undisturbed;
    // With a profile, reseeding makes the traffic's draws start at the same place in the sequence,
    // however many numbers the road took.
    InitRandom();
    Singleton<TrafficControl>::DoIfNotNull([this](TrafficControl& traffic) { traffic.Init(CurrentTrack); });
}

void ZoneRace::InitCars() const {
    const std::shared_ptr<Card> card = PlayerCard ? PlayerCard : NewCard(DebugCar, DebugCarLevel);
    playerCar->track = CurrentTrack;
    playerCar->Init(0);
    playerCar->Assign(card);
    if (LoadingUI::Mode != GameMode::RACEREPLAY) {
        playerCar->SetAdditionalData(card->GetAdditionalData());
    }
    if (!opponentCar) {
        return;
    }

    opponentCar->track = CurrentTrack;
    opponentCar->Init(1);

    // An event's ghost cannot be touched, and starts from the player's own mark.
    if (LoadingUI::HasOpponent()) {
        // The player takes the other mark: an opponent on 1 leaves 0.
        playerCar->side = 1 - opponentCar->side;
    } else {
        playerCar->side = opponentCar->side = 0;
    }
}

}  // namespace vt
