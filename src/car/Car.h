#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "car/driving/SteeringDial.h"
#include "car/presentation/CarCamera.h"
#include "car/stats/CarConfig.h"
#include "car/stats/CarLevelSettings.h"
#include "car/stats/RacingState.h"
#include "framework/component/MPBehaviourOf.h"
#include "framework/component/MappedResource.h"
#include "platform/core/math/Color.h"
#include "platform/physics/ContactListener.h"
#include "race/track/ZPathPoint.h"

namespace vt {

class BetterTrail;
class Body;
class CarAudio;
class CarRecorder;
class CarToRoadEffects;
class CoreDrivingUI;
class CoreTrackSFX;
class MeshRenderer;
class ParticleEmitter;
class RenderTexture;
class SpotLightHelper;
class TireSmoke;
class Track;
struct Card;
struct UserAdditionalData;

/// A car in a race: the player's in slot 0, the opponent's in slot 1. It is bound to its card.
///
/// Each frame turns a finger, or the AI, into the heading of `controlIndicator`. Each physics step then turns the body
/// towards that heading and the velocity towards the body; the gap between the two is the drift. A car that plays a
/// recorded run back is moved by its recorder instead.
///
/// The race sets `track`, and then calls Init, Assign and SetAdditionalData. Units are metres, seconds and degrees.
class Car final : public MPBehaviourOf<std::shared_ptr<Card>>, public ContactListener {
public:
    enum BoostType : uint32_t { START = 1, DRIFT = 2, DRAG = 4, TERRAIN = 8, ANY = 65535 };

    // The car's parts, which its template fills in.

    Ref<CarConfig> Config;
    MappedResource resource;
    Ref<Body> body;
    Ref<Collider> CarCollider;
    Ref<Node> CenterOfMass;
    Ref<Node> CarNose;
    Ref<Node> AntiStutter;       ///< on the road below the car, which it follows without rising and falling with it
    Ref<Node> controlIndicator;  ///< points where the driver wants to go
    OptionalRef<Node> Control;   ///< the aim marker on the road ahead
    Ref<Node> Visuals;           ///< follows the road's slope, while the body stays level
    Ref<Node> CarBody;           ///< pitches and rolls
    std::vector<Ref<Node>> CarFrontWheels;
    std::vector<Ref<Node>> CarBackWheels;
    Ref<CarAudio> Audio;
    Ref<Node> HitEffect;
    std::vector<Ref<ParticleEmitter>> BoostParticles;
    std::vector<Ref<ParticleEmitter>> OverDriveParticles;
    std::vector<Ref<MeshRenderer>> GroundLights;
    std::vector<Ref<BetterTrail>> trails;
    OptionalRef<CarToRoadEffects> SSR;
    OptionalRef<SpotLightHelper> HeadLights;

    float SuspensionAngle = 10;   ///< roll in a full drift at full speed
    float SuspensionAngleFB = 2;  ///< pitch at full tilt
    float BoostEaseInTime = 0.1f;
    float maxControlAngle = 90;   ///< of the steering, from the nose
    float trackAngleLimit = 120;  ///< of the nose, from the road
    float minTrackControlAngle = 60;
    float maxTrackControlAngle = 110;
    float CarView3DCameraDistModifier = 1;
    float CarView3DHeightModifier = 0;

    // Its place in the race.

    int idx = -1;  ///< the slot; -1 outside a race
    bool AI = false;
    int side = 0;  ///< the start mark, 0 or 1
    // The opponent's driver, or that of a replayed run.
    std::string playerName;
    std::string playerPlate;
    std::string playerID;
    Ref<Track> track;
    Ref<Car> OtherCar;
    Ref<CarRecorder> recorder;
    Ref<CarRecorder> opponentRecorder;  ///< records a ghost's run once more, for race pairs
    std::shared_ptr<UserAdditionalData> uad;
    static inline std::shared_ptr<UserAdditionalData> LastOpponentUAD;
    int league = 0;
    int race = 0;

    bool Inited = false;
    bool LevelApplied = false;
    bool IsGhost = false;
    bool started = false;
    int finished = 0;  ///< the place, from 1
    bool FinishCompleted = false;
    float RaceStartTime = 0;
    float RaceEndTime = 0;

    // How it drives.

    CarLevelSettings settings;
    float MetaMaxSpeed = 0;
    /// The speed read-out's texts of 0 to 1023, made once for the player's car so that no frame builds one.
    std::vector<std::string> speedTable;
    std::vector<Ref<MetaModifierConditioned>> ConditionalModifiers;

    ZPathPoint est;
    float CurvePos = 0;      ///< along the main path
    float ControlAngle = 0;  ///< where the player points, from `viewAngle`
    float viewAngle = 0;     ///< the camera's heading
    float normalizedSpeed = 0;
    float smoothedSpeed = 0;  ///< kept by the camera, so it stays 0 for the opponent
    float sideDrift = 0;      ///< the angle between nose and velocity, with 1 for a right angle
    bool driftingLeft = false;
    float drift = 0;
    float driftEndBoostTimer = 0;  ///< the boost that is left
    float overdriveTimer = 0;
    bool OverdriveBoosted = false;
    bool IsMatchingGround = true;

    // A recorder writes these while it plays a run back.
    bool IsReplayControlled = false;
    Vec3 kinematicVelocity;
    Vec3 kinematicVelocityDelta;

    // The surface zones write these.
    Ref<CoreTrackSFX> sfx;
    float EnvGrip = 1;
    uint32_t EnvGripSource = 0;
    uint32_t DisabledTiremarks = 0;
    float EnvSlowdownTime = 0;
    float evenSlowDownSmoothing = 0;

    // What has happened, for conditions, emotions and tasks.

    RacingState moments;  ///< when each boost state and the last hit were seen
    float LastHitToBackTime = RacingState::kNeverHit;
    float CollectedGem = RacingState::kNeverHit;
    float DistanceTraveled = 0;
    int Overtakes = 0;
    float LeadingTime = 0;
    float InSmokeTime = 0;
    float CorrectDriftTime = 0;
    float StartDriftVelocity = 0;
    float TimeInBoost = 0;

    // Challenges.

    float RequirementTime = 0;
    int CollectedEventTokens = 0;
    int RequiredEventTokens = 0;

    CarCamera camera{*this};
    Ref<RenderTexture> LiveryTexture;

    void Init(int slot);
    /// Only the first card gives the driving values.
    void Assign(std::shared_ptr<Card> card) override;
    void SetAdditionalData(std::shared_ptr<UserAdditionalData> cosmetics);
    void CorrectConfig();
    void SetupCamera() { camera.Setup(); }
    void SetGhostLayer();
    void SetTrackSFX(Ref<CoreTrackSFX> zone) { sfx = zone; }

    bool IsPlayer() const { return idx == 0; }
    bool IsRacing() const { return Inited && started && finished <= 0; }
    /// The recorded velocity while a run is played back.
    Vec3 Velocity() const;
    float TimeFromStart() const;
    /// Once it has finished.
    float RaceTime() const { return RaceEndTime - RaceStartTime; }
    float GetSideDrift() const { return sideDrift; }
    float GetBoostedMaxSpeed() const;
    bool IsInBoostType(uint32_t type) const { return (BoostTypeContinuosType & type) != 0; }
    /// The in-race display, for the player's car alone.
    CoreDrivingUI* OwnDisplay() const;
    const SteeringDial& Dial() const { return dial; }

    float IndividualChallengeScore() const { return challengeScore; }
    /// Ignored after the finish.
    void SetIndividualChallengeScore(float score);
    void AddRequirementTime(float seconds);

    void OverDriveBoost();
    void Boost();
    /// For each physics step in a boost zone.
    void BoostContinuos();

    /// Puts the car on the road below it, and tilts it to the slope.
    void MatchRoad();
    /// Puts a stuck car back on the middle of the road.
    void ResetPosition();
    void RestartPosition();

    /// A car finishes once.
    void SetFinished(int place);
    /// Books and stores the run. It runs on the game controller, and may outlive the car.
    static Routine FinishedCo(Ref<Car> car);
    void Restart();
    Routine DelayedRestart();

    void ApplyLivery();
    void ApplyGroundLight(Color color);
    void PreviewGroundLight(bool shown);
    void SetTrailRenderers(bool enable);
    /// Shows a kind of smoke for a moment, in the garage. The newest request wins.
    void PuffSmoke(std::string smoke);

    /// Damps each Euler angle by itself, the shorter way round.
    static Quat SmoothDampRotation(Vec3& velocity, Quat current, Quat target, float smoothTime);
    /// Damping that overshoots when `spring` is above 1.
    static float SmoothElastic(float current, float target, float& velocity, float smoothTime, float spring);

private:
    struct Step;
    struct Walls;

    struct StyleCombo {
        float currentStyleScore = 0;
        float currentStyleDuration = 0;
        float comboTime = 0;
        bool styleFailed = false;
    };

    void OnWake() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCollisionBegin(const Collision& collision) override;
    void OnCollisionGoesOn(const Collision& collision) override;
    void OnEditContacts(Collider& other, std::span<ContactPoint> points) override;

    // Set-up and life cycle.
    void Wake();
    void ApplyCard(Card& card);
    void JoinRace();
    void LeaveRace();
    /// The race's other car, if this is one of its two.
    Ref<Car> Rival() const;
    void TakeTimeLimit();
    void ShowConditionLamps() const;
    const RacingState& CurrentState();
    void BreakTie();
    void Stop();
    void Release();

    // The physics step.
    void RunPhysicsStep();
    void Drive(Step& step);
    void UpdateBoostStates(const Step& step);
    void BoostTypeContinuos(uint32_t type, float ratio);
    float SpendBoost();
    Walls ProbeWalls(Step& step);
    void NoteWallDistance(float distance);
    float AssistThrottle(const Walls& walls);
    void AssistSteering(Step& step, const Walls& walls) const;
    void Turn(Step& step, const Walls& walls);
    void PushForward(const Step& step, float boost);
    void LimitSpeed(Step& step, float boost);
    void ApplyFrictionAndSlope(const Step& step, float brake, float maxFriction);
    void CoastAfterFinish(Step& step);
    /// A slow car may only steer a little, or it would spin on the spot.
    static float SteeringShareAt(float speed);
    void TiremarksCheck();
    void DistanceCounting();
    void UpdateConditions();
    void AnnounceConditions(CoreDrivingUI* display);

    // Contacts.
    void HandleCollision(const Collision& collision);
    void NudgeRecordedRun(const Collision& collision);
    void CountHit(const Collision& collision);
    void LoseSpeedTo(const Car& other);
    void PlayHitEffect(Vec3 point);

    // The frame.
    void RunFrame();
    void ReadDebugKeys();
    void UpdateProgress();
    void CountOvertakes(bool isAhead);
    void ShowChallengeClock(CoreDrivingUI& display) const;
    void PlaceAimMarker(float speedShare);
    void FindPlaceOnTrack();
    void FollowRecordedRun();
    void FollowRoadDirection();
    void PrepareSpeedTable();
    /// The live read-out takes its text from the table; the replay's formats its own.
    void ShowSpeed(float speed) const;
    void ShowReplaySpeed(float speed) const;
    void Race();
    void SteerAI();
    float AICarelessness(bool easy);
    void AimSteering();
    void RunEngine();
    void StartWhenReady();

    // Looks and sounds.
    void ProcessEffects(float speedShare);
    void FollowReplayInput();
    float UpdateSmoke();
    void UpdateBoostEffects(float speedShare);
    void TiltBody(float speedShare);
    void ProcessWheels();
    void SetSmokeEmission(float left, float right, float back);
    std::vector<Ref<TireSmoke>> AllSmoke() const;
    Routine SetSmokeCo(std::string smoke, bool preview);
    void PlaceSmoke(Ref<TireSmoke> model, bool preview);
    Routine PreviewSmoke(std::string smoke);
    Routine EngineScreaming();

    // Scoring.
    void ProcessStyle();
    void BuildCombo();
    void EndCombo();
    void ProcessTimedEnd();

    std::shared_ptr<SkinData> currentSkin;
    std::vector<Ref<MetaModifier>> PartModifiersCached;
    bool HasConditionalModifiers = false;
    std::vector<ConditionState> prevConds;
    CarConfig::MetaModifierConditionedState LastState;
    float displaySettingsMaxSpeed = 0;

    SteeringDial dial{*this};
    float angle = 0;  ///< the heading that the driver asks for
    float prevAIAngle = 0;
    Vec3 trackFront = kForward;
    Vec3 currentTrackFrontVelocity;
    float stuckTimer = 0;
    std::optional<bool> wasAhead;
    float overtakingLast = 0;

    float engineTorque = 0;
    float baseThrotle = 1;
    float throtle = 1;
    float currentMaxSpeed = 0;
    uint32_t BoostTypeContinuosType = 0;
    Vec3 smoothForward = kForward;  ///< where the engine pushed last
    Vec3 prevSpeed;                 ///< the velocity at the end of the last frame
    std::optional<Vec3> prevPosition;
    float lastHit = 0;

    // The states of the dampers.
    Vec3 gripTurnVelocity, driftTurnVelocity, velocityTurnVelocity, slopeVelocity;
    float driftVelocity = 0;
    float yMatchSpeed = 0;
    float currentTiltVelocity = 0;

    Ref<Node> HitEffectInstance;
    std::vector<Ref<TireSmoke>> LeftDriftParticles, RightDriftParticles, BackDriftParticles;
    bool showsAnimeEffect = false;
    std::string puffingSmoke;
    int puffingSmokeNumber = 0;
    bool showingTireMarks = false;
    Color SSRParams{1, 1, 1, 0};
    float currentTilt = 0;
    float prevVeclocity = 0;
    float wheelForwardRotation = 0;

    float challengeScore = 0;
    StyleCombo combo;
    bool timedEndProcessed = false;

    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

}  // namespace vt
