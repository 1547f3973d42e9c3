#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/component/MPBehaviour.h"
#include "framework/component/Singleton.h"
#include "framework/settings/MetaGame.h"

namespace vt {

class Camera;
class Car;
class CoreRingPlacer;
class Track;
class ZoneTrackProps;
struct Card;
struct CarRecordSave;
struct RaceDefinition;

/// Runs a race scene from its load to the countdown: it lays the road, loads the two cars that the game mode asks for,
/// and puts them on the start line. LoadingUI says which race it is.
///
/// Without a profile the scene is a test drive of `DebugCar`. The source files of race/setup/ hold the steps.
class ZoneRace final : public MPBehaviour {
public:
    /// How weak an opponent the player should meet.
    struct TargetOpponent {
        float value = 0.5f;      ///< a place among the race's stored runs: 0 is the fastest and 1 the slowest
        float extraSeconds = 0;  ///< by which that run is stretched
        std::string trace;
    };

    std::vector<Ref<Track>> Tracks;    ///< whole roads, of which one is raced
    std::vector<Ref<Track>> Segments;  ///< pieces to chain, in a scene without whole roads
    Ref<ZoneTrackProps> Props;
    Ref<Camera> PreviewCamera;  ///< the pose and lens of the main camera while the cars load
    float PreviewCameraShadowDistance = 300;
    OptionalRef<CoreRingPlacer> RingPlacer;
    bool DifficultyControl = true;  ///< a league race's ghost may be slowed down

    // The test drive.
    MetaGame::ECard DebugCar{};
    std::string DebugCarSkin;
    int32_t DebugCarLevel = 1;
    int32_t DebugRingCount = 200;
    MetaGame::ECard DebugOpponentCar{};
    std::string DebugOpponentCarSkin;
    int32_t DebugOpponentCarLevel = 1;

    // The race that has been set up.
    Ref<Track> CurrentTrack;
    int32_t LapCount = 0;  ///< 0 on an open road
    MetaGame::League leagueNumber{};
    int32_t raceNumber = -1;  ///< -1 outside the leagues
    std::shared_ptr<Card> PlayerCard;
    Ref<Car> playerCar;
    Ref<Car> opponentCar;
    std::shared_ptr<CarRecordSave> OpponentRecordSave;  ///< the run that the opponent replays
    bool IsAgainstOfflineJoe = false;                   ///< the AI stands in for another player

    /// The cars of the race scene that is loaded; none outside one.
    static Ref<Car> CurrentPlayerCar();
    static Ref<Car> CurrentOpponentCar();

    void Restart();
    void ShowDrivingUI(bool show, bool showRaceGroup);
    /// Readies the road once the cars stand at the start: clears the loose boost patches that are near the start or
    /// past the finish, and lets the gates' loose parts be knocked over.
    void PrepareTrackProps();
    bool IsSwappingCar() const { return swapingPlayerCar; }

    /// Seeds the global generator with what every player of this race shares.
    static void InitRandom();
    /// The trace of every term is only written for a `report`.
    static TargetOpponent GetTargetOpponent(bool report);

    static std::shared_ptr<Card> NewCard(MetaGame::ECard car, int32_t level);
    static std::shared_ptr<Card> CardOf(const CarRecordSave& run);

private:
    VT_DESCRIBED;

    void OnStart() override;
    void OnDestroy() override;

    // The set-up, by game mode.
    Routine SetUp();
    /// False when there is nothing to replay.
    bool OfferRacePair();
    Routine AwaitRacePair();
    Routine LoadCars();
    Routine LoadReplayCars();
    Routine LoadTutorialCars();
    Routine LoadLeagueCars();
    Routine LoadChallengeCars();
    Routine LoadTestDriveCars();
    Routine ProcessCarSelection();
    void StartPreparingPlayerPlate();
    void StartCountDown();
    void CleanUpCars();

    // The road.
    void GenerateTrack();
    void TakeRaceNumber();
    void LayRoad();
    std::shared_ptr<RaceDefinition> FindDefinition() const;
    Ref<Track> ChooseAlternative(int32_t index) const;
    Ref<Track> BuildFromSegments(std::span<const int32_t> chain);
    int32_t RingCount(const Track& track, int32_t laps) const;

    // The cars.
    Routine SwapPlayerCar(std::string carName, std::shared_ptr<Card> card, std::shared_ptr<CarRecordSave> run);
    Routine SwapOpponentCar(std::shared_ptr<CarRecordSave> run);
    void RemoveOpponent();
    /// Destroys the car that was there.
    static void Replace(Ref<Car>& slot, Ref<Car> car);
    static std::string TestDriveResourceName(MetaGame::ECard car, const std::string& skin);
    std::shared_ptr<Card> AICard() const;
    std::string AIResourceName(const Card& card) const;
    void SetUpGhost(const CarRecordSave& run, float extraSeconds);
    void SetUpAI();
    void PresentOpponent();
    void InitAndPlaceCars();
    void LayOutTraffic() const;
    void InitCars() const;

    // The camera.
    void RestoreShadowDistance() const;
    void SetupPreviewCamera();
    void CancelPreviewCamera();
    /// Hands the screen to the player's car, if it has one.
    void SetCarCameraView();

    Singleton<ZoneRace> singleton;

    RoutineHandle settingUp;
    Ref<Track> LastSegmentTrack;
    std::string currentlyPlayerLoadedCar;
    std::string currentlyOpponentLoadedCar;
    bool swapingPlayerCar = false;
    bool swapingOpponentCar = false;
    std::optional<float> originalShadowDistance;
    Quat backupCameraRotation;
};

}  // namespace vt
