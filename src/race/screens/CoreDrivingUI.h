#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "game/amounts/UniAmount.h"
#include "lobby/IPlateHolder.h"
#include "race/track/pickups/CoreRing.h"

namespace vt {

class Animator;
class Button;
class Canvas;
class CanvasGroup;
class CoreVSUI;
class EmotionMarker;
class Image;
class Rect;
class Slider;
class Text;
class UniAmountUI;
class ZoneRace;
struct Card;

/// The in-race display, bound to the player's card. It also keeps the gates of the start: the race waits on it before
/// it counts down, and the player's car before it drives off.
class CoreDrivingUI final : public MPBehaviourOf<std::shared_ptr<Card>>, public IPlateHolder {
public:
    enum PlateBindingState : uint32_t { None = 0, Player = 1, Opponent = 2, All = 3 };

    Ref<Node> RaceGroup;
    Ref<Node> TimeBG;
    Ref<Node> ChallengeGroup;
    Ref<Node> StyleGroup;
    Ref<Node> CollectibleGroup;
    Ref<Node> RestartButton;
    Ref<Node> TapToContinue;
    Ref<Rect> Finger;  ///< the tutorial's hint; a sibling of the wheel, with the same anchor
    Ref<CanvasGroup> HiddingGroup;
    Ref<CoreVSUI> VSSUI;
    std::vector<Ref<UniAmountUI>> Collectibles;  ///< one for each currency, in the order of first pickup

    Ref<Slider> StylePose;
    Ref<Slider> StyleTime;
    Ref<Slider> StyleSpeed;
    std::vector<Ref<Animator>> ColorEffects;  ///< flash on the trigger Ping, whenever the style meters are set
    Ref<Image> StyleBadge;
    Ref<Image> BowlingBadge;
    Ref<Text> ChallengeCurrent;
    Ref<Text> ChallengeRequirement;

    Ref<CanvasGroup> OverdriveBoostGroup;
    std::vector<Ref<Button>> OverdriveBoostButton;  ///< by the profile's OverdriveControlMode
    Ref<CanvasGroup> Wheel;
    std::vector<Ref<EmotionMarker>> emotionMarkers;  ///< by the car's slot
    Ref<Canvas> CanvasObject;
    Ref<Rect> CanvasTrans;

    // The car writes these.
    Ref<Text> SpeedText;
    Ref<Slider> PlayerProgress;
    Ref<Slider> OpponentProgress;
    Ref<Text> TimeText;
    Ref<Animator> TimeBonusAnimator;  ///< trigger Show
    Ref<Text> TimeBonusText;
    Ref<Node> StateIndicatorDrag;
    Ref<Node> StateIndicatorDrift;
    Ref<Node> StateIndicatorStart;
    Ref<Node> StateIndicatorTerrain;
    Ref<Node> StateIndicatorCloseToWall;
    std::vector<Ref<Animator>> ConditionalAnims;  ///< bool Show
    std::vector<Ref<Image>> ConditionalIcons;
    OptionalRef<Animator> AnimeEffect;

    float YouPartDisappearAfter = 3;     ///< seconds
    float YouPartOpponentDistance = 15;  ///< metres

    // Run-time state.
    Ref<NamePlate> MyNamePlate;
    Ref<NamePlate> OpponentNamePlate;
    uint32_t PlateBindingDone = None;
    bool IsCountDownPreFinished = false;  ///< set by the countdown, a moment before its animation ends
    bool HasOverdriveBoost = false;
    /// 2 while an overdrive button is held, 1 once it is let go, and 0 when the car has seen that.
    int OveOverDriveDownPressed = 0;
    std::vector<UniAmount> otherCollectibles;  ///< picked up, but no part of the profile's race collection

    static bool ShouldHaveVSScreen();
    bool IsReadyToLoadDuringVSAnimation() const;
    bool IsReadyToCountDown() const;
    bool IsReadyToStartRace() const;
    bool IsRacingUIVisible() const;
    /// None without a race.
    static Ref<Animator> CountDown();
    static void StartCountDown();

    void Assign(std::shared_ptr<Card> card) override;
    /// Shows the panels that the game mode needs.
    void UpdateMode();
    void SetStyleCounters(float pose, float time, float speed) const;
    void SetYouMarker(float amount) const;
    void ResetWheelPosition() const;
    /// Puts `target` on the point of the canvas that covers a point of the world.
    void SetUIPosBasedOnWorldPos(Vec3 worldPosition, Node& target) const;

    void AddCollectible(CoreRing::Type type);
    /// One unit of a currency that is earned outside the rings.
    void AddCollectible(const std::string& id);
    void DisableCollectible();

    /// Puts a driver's plate on the versus screen, and then sets that driver's bit of PlateBindingDone.
    Routine BindPlate(bool opponent, std::string name, std::string plateType, std::string userID);
    void SetPlate(Ref<NamePlate> plate, Ref<Node> target) override;
    Ref<NamePlate> GetPlate(Ref<Node> target) const override;

    void TapToContinueButton() const;
    void OverDriveDown() { OveOverDriveDownPressed = 2; }
    void OverDriveUp() { OveOverDriveDownPressed = 1; }
    void OverDriveExit() { OveOverDriveDownPressed = 1; }
    void OverDriveBoost();
    void OnRestart() const;

private:
    VT_DESCRIBED;

    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnLateFrame() override;

    void TakePlacedWheelPosition();
    void ShowScoreTarget() const;
    void ShowOverdrive() const;
    /// In the profile's pickups, or else in `otherCollectibles`.
    UniAmount* FindCollected(const std::string& id);
    void ShowCollectible(const std::string& id);
    void PutNearerMarkerOnTop() const;

    Singleton<CoreDrivingUI> singleton{{.DisableAtWake = true}};

    Ref<ZoneRace> zoneRace;
    Vec3 originalWheelPosition;
    bool DisabledCollecctibles = false;
    std::vector<std::string> collectibleTypes;  ///< the currency of each of `Collectibles`
};

}  // namespace vt
