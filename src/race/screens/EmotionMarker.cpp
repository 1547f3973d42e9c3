/*
 * Decides what the marker over one car shows, where it stands on the screen and for how long.
 * Emotions, sprites, part conditions and style points all end in Show, which starts the countdown
 * in `showing`. OnLateFrame follows the car and runs that countdown; once the quiet second has
 * passed too, it compares the two cars with the thresholds below and may pick an emotion itself.
 * SetCars has to come first: without a car the emotion setters do nothing and OnLateFrame switches
 * the component off.
 */
#include "race/screens/EmotionMarker.h"

#include "car/Car.h"
#include "car/presentation/CarAudio.h"
#include "car/stats/MetaModifierConditioned.h"
#include "framework/component/MPBehaviour.h"
#include "framework/component/Singleton.h"
#include "framework/localization/Localization.h"
#include "framework/settings/UserAdditionalData.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/SafeSetterExtensions.h"
#include "framework/utilities/SpriteSet.h"
#include "game/controller/Game.h"
#include "game/loading/GameMode.h"
#include "game/loading/LoadingUI.h"
#include "game/profile/Card.h"
#include "lobby/NamePlate.h"
#include "lobby/PopupDebugs.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/core/log/Console.h"
#include "platform/core/random/Random.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/texture/Sprite.h"
#include "platform/scene/Time.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "race/ZoneRace.h"
#include "race/pairs/RaceRecordingUI.h"
#include "race/screens/CoreDrivingUI.h"
#include "race/track/Emotion.h"
#include "race/track/ZoneTrackProps.h"

namespace vt {
namespace {

using enum Emotion;
using EKey = Localization::EKey;

constexpr float kHeightMetres = 1.7f;
constexpr float kFullSizeWithinMetres = 50;
constexpr float kSmallestScale = 0.45f;
constexpr float kSpriteScale = 0.75f;
constexpr float kStagedPlateScale = 1.5f;

constexpr float kBriefSeconds = 1;
constexpr float kLongSeconds = 3;
constexpr float kQuietSeconds = 1;

// What the cars react to.
constexpr float kGetawaySeconds = 4;
constexpr float kGetawayLeadMetres = 5;
constexpr float kBoggedDownSeconds = 3;
constexpr float kNiceDriftSeconds = 1;
constexpr float kNiceDriftSpeedShare = 0.7f;
constexpr float kDriftStreakGapSeconds = 3;
constexpr int kDriftStreak = 3;
constexpr float kWitnessMetres = 40;
constexpr float kOtherHitSeconds = 1;
constexpr float kRammedSeconds = 0.5f;
constexpr float kFreshLeadFromSeconds = 2;
constexpr float kFreshLeadToSeconds = 3;
constexpr float kFarFasterFactor = 2;
constexpr float kHomeStraightMetres = 100;
constexpr float kNeckAndNeckMetres = 10;
constexpr float kPhotoFinishSeconds = 0.2f;
constexpr float kJustWonSeconds = 0.5f;
constexpr float kClearWinMetres = 50;
constexpr float kChokedSeconds = 5;
constexpr float kBoostingSeconds = 0.1f;

/// A replay that is being filmed shows made-up drivers' plates in place of emoji.
bool IsStaged() {
    return LoadingUI::Mode == GameMode::RACEREPLAY && RaceRecordingUI::SpecialMode == 1;
}

std::string StagedName() {
    const std::string flag = Random::Pick<std::string>({"🇺🇸", "🇬🇧", "🇨🇦", "🇦🇺", "🇮🇳", "🇩🇪", "🇵🇭", "🇫🇷", "🇧🇷", "🇳🇱"});
    return flag + " " + Random::Pick<std::string>({"Alex",  "Ana",  "Ben",   "Chloe", "Dev", "Elena", "Finn",
                                                   "Grace", "Hugo", "Ivy",   "Jonas", "Kim", "Leo",   "Maya",
                                                   "Noah",  "Omar", "Priya", "Rosa",  "Sam", "Tess"});
}

// The straight distance between the cars, not the distance along the road.
float Gap(const Car& a, const Car& b) {
    return glm::distance(a.GetNode().Position(), b.GetNode().Position());
}

/// Infinite without a race.
float MetresToFinish(const Car& car) {
    // This is also a straight line, to the end of the track. The infinite result makes the checks
    // that use it fail by themselves: infinity plus 5 is not less than infinity, nor is infinity
    // less than 100.
    const Ref<ZoneRace> race = Singleton<ZoneRace>::Instance();
    return race ? glm::distance(car.GetNode().Position(), race->Props->TrackEnd->Position()) : kInfinity;
}

// The window is open for one second, while the lead is between 2 and 3 seconds old, so a long lead
// does not keep setting off the same reaction.
bool HasJustTakenLead(const Car& car) {
    return car.LeadingTime > kFreshLeadFromSeconds && car.LeadingTime < kFreshLeadToSeconds;
}

bool IsFarFaster(const Car& car, const Car& other) {
    // Against a standing car the right side is 0, so any movement counts as far faster; two
    // standing cars do not.
    return glm::length(car.Velocity()) > kFarFasterFactor * glm::length(other.Velocity());
}

}  // namespace

VT_CLASS(EmotionMarker, MPBehaviour, IsOpponent, Icon, Arrow, Text, Emojis, animator, StylePoints, StylePointsText,
         StyleBGs, StyleColors, BoostSprite, Disabled);

void EmotionMarker::OnWake() {
    MPBehaviour::OnWake();

    // Kept before anything is shown, because ShowIcon multiplies this scale afresh each time.
    // Scaling the current value instead would shrink the icon further with every sprite.
    baseIconScale = Icon->GetNode().Parent()->LocalScale();
    Icon->SetEnabled(false);
    Arrow->SetEnabled(false);
    SafeSetEnabled(Text, false);
    SetActiveIfNeeded(StylePoints, false);
}

void EmotionMarker::SetCars(Ref<Car> car, Ref<Car> other) {
    if (car->uad) {
        const std::string name = Card::GetEmojiResourceName(car->uad.get());
        const auto owned = std::ranges::find(Game::emojis, name, [](const Ref<SpriteSet>& set) { return set->Name(); });
        // A name that matches no set gives null here, and the first set steps in below. A car
        // without additional data keeps the set the marker already has.
        Emojis = owned != Game::emojis.end() ? *owned : nullptr;
    }

    const bool hasEmojis = !Game::emojis.empty();
    // This also wakes a marker that OnLateFrame switched off when its car was gone.
    SetEnabled(hasEmojis);
    GetNode().SetActive(hasEmojis);
    if (!hasEmojis) {
        return;
    }

    if (!Emojis) {
        Emojis = Game::emojis.front();
    }
    thisCar = car;
    otherCar = other;
    if (IsStaged()) {
        ShowStagedPlate();
    }
}

void EmotionMarker::ShowStagedPlate() {
    Icon->GetNode().SetLocalScale(Vec3(kStagedPlateScale));
    Icon->SetEnabled(false);
    // With the animator off, the Show flag set by later emotions no longer plays over the plate.
    animator->SetEnabled(false);
    SafeSetEnabled(Text, false);
    NamePlate::SpawnInto(this, *this, Icon->GetNode(), {.plateName = "00_Default", .text = StagedName()});
}

void EmotionMarker::SetPlate(Ref<NamePlate> spawned, Ref<Node> /*target*/) {
    // The marker holds a single plate, so the target is ignored here and in GetPlate.
    plate = spawned;
}

Ref<NamePlate> EmotionMarker::GetPlate(Ref<Node> /*target*/) const {
    return plate;
}

bool EmotionMarker::ShowsEmotions() const {
    return (!LoadingUI::IsChallenge() || LoadingUI::Mode == GameMode::DEADLINE) && PopupDebugs::EmojiShown && thisCar;
}

void EmotionMarker::SetEmotion(Emotion emotion, const std::string& text, float seconds, bool sound) {
    if (ShowsEmotions()) {
        // The picture is looked up by the enumerator's name, so renaming an Emotion means renaming
        // its sprite in the sets. BOOST has a sprite of its own outside them.
        ShowIcon(emotion == BOOST ? BoostSprite : Emojis->Get(EnumName(emotion)), 1, text, sound);
        thisCar->Audio->PlaySpecialSound(emotion);
        Show(seconds);
    }
}

void EmotionMarker::SetEmotion(std::initializer_list<Emotion> emotions, const std::string& text, float seconds) {
    SetEmotion(Random::Pick<Emotion>(emotions), text, seconds);
}

void EmotionMarker::SetEmotion(Ref<Sprite> sprite, const std::string& text, float seconds, bool sound) {
    if (ShowsEmotions()) {
        ShowIcon(sprite, kSpriteScale, text, sound);
        thisCar->Audio->PlaySpecialSound(COOL);
        Show(seconds);
    }
}

void EmotionMarker::SetEmotion(MetaModifierConditioned::Condition condition) {
    // The rule differs from ShowsEmotions: DEADLINE is refused here though emotions show there,
    // and in the other challenges only the opponent's marker is silenced.
    const bool isUnwanted = LoadingUI::Mode == GameMode::DEADLINE || (LoadingUI::IsChallenge() && IsOpponent);
    if (isUnwanted || !PopupDebugs::EmojiShown || !thisCar) {
        return;
    }

    const Ref<Sprite> sprite = Game::partMods->Get(MetaModifierConditioned::ToRacingSubIcon(condition));
    if (!sprite) {
        // A missing icon is only logged. ShowIcon then makes the picture transparent, while the
        // arrow, the sounds and the timing go on as usual.
        Console::Error("Missing condition Icon {}", EnumName(condition));
    }
    ShowIcon(sprite, 1, "", true);
    thisCar->Audio->PlaySpecialSound(DEFAULT);
    Show(kBriefSeconds);
}

void EmotionMarker::SetStylePoint(int value, int state) {
    if (!PopupDebugs::ControlsUIShown) {
        return;
    }

    // The icon and the style points take turns: this hides the icon's node, and ShowIcon swaps
    // them back.
    SetActiveIfNeeded(Icon, false);
    Arrow->SetEnabled(false);
    SetActiveIfNeeded(StylePoints, true);
    // Both lists need an entry for each state in use, since at() throws on an index beyond the
    // end.
    StylePoints->SetSprite(StyleBGs.at(state));
    SetText(StylePointsText, value < 0 ? Game::localization->Get(EKey::CHALLENGEDRIFTFAILED) : std::to_string(value));
    StylePointsText->SetColor(StyleColors.at(state));
    Show(kBriefSeconds);
}

void EmotionMarker::ShowIcon(Ref<Sprite> sprite, float scale, const std::string& text, bool sound) {
    SetActiveIfNeeded(StylePoints, false);
    SetActiveIfNeeded(Icon, true);
    Icon->GetNode().Parent()->SetLocalScale(baseIconScale * scale);
    Icon->SetSprite(sprite);
    Icon->SetAlpha(sprite ? 1 : 0);
    // In a staged replay the plate hangs under the icon's node, so the node is active but the
    // emoji image stays off.
    Icon->SetEnabled(!IsStaged());
    Arrow->SetEnabled(true);

    if (Text) {
        SetText(Text, text);
        Text->SetEnabled(!text.empty());
    }
    if (sound) {
        Audio::Play("Emoji");
    }
}

void EmotionMarker::Show(float seconds) {
    YouMarkerAlphaInternal = 1;
    animator->SetBool("Show", true);
    // A new emotion replaces the time that was left instead of adding to it.
    showing = seconds;
}

// Leaves `showing` alone, so hiding early does not bring the next reaction forward.
void EmotionMarker::Hide() {
    YouMarkerAlphaInternal = 0;
    animator->SetBool("Show", false);
}

void EmotionMarker::OnLateFrame() {
    // Disabling the component ends these frame calls until SetCars enables it again.
    if (!thisCar || !thisCar->IsAssigned()) {
        Hide();
        Arrow->SetEnabled(false);
        SetEnabled(false);
        return;
    }

    FollowCar();
    // The stronger of the two alphas wins: with YouMarkerAlpha at 0.3 the arrow is at 1 while
    // something shows and falls back to 0.3 afterwards.
    Arrow->SetAlpha(Clamp01(std::max(PopupDebugs::DrivingUIShown ? YouMarkerAlpha : 0, YouMarkerAlphaInternal)));

    if (showing <= 0) {
        Hide();
    }
    // An emotion of 1.5 seconds hides at 0 and counts on to -1, so the cars are tested again about
    // 2.5 seconds after it appeared. `showing` starts at 0, so a new marker is quiet for its first
    // second as well.
    if (showing > -kQuietSeconds) {
        showing -= Time::Delta();
    } else if (!Disabled && !LoadingUI::IsChallenge()) {
        TestConditions();
    }
}

Vec3 EmotionMarker::WorldPosition() const {
    return thisCar ? thisCar->Visuals->Position() + kUp * kHeightMetres : Vec3();
}

// The marker is drawn flat on the screen, so it shrinks with distance by itself and goes when its car is behind.
void EmotionMarker::FollowCar() const {
    const Ref<Camera> camera = Game::MainCamera();
    const Ref<CoreDrivingUI> display = Singleton<CoreDrivingUI>::Instance();
    // A missing camera or display is given depth 0 and so is treated like a car behind the camera.
    const float depth = camera && display ? camera->WorldToScreen(WorldPosition()).z : 0;
    if (depth <= 0) {
        GetNode().SetLocalScale(Vec3(0));
        return;
    }

    display->SetUIPosBasedOnWorldPos(WorldPosition(), GetNode());
    // Full size up to 50 metres, half size at 100, and from about 111 metres on it stays at 0.45
    // so that it can still be read.
    GetNode().SetLocalScale(Vec3(Clamp(kFullSizeWithinMetres / depth, kSmallestScale, 1)));
}

// Every condition that holds shows its emotion, so the last of them is the one that stays.
void EmotionMarker::TestConditions() {
    const Car& car = *thisCar;
    if (!car.started && !IsOpponent) {
        if (LoadingUI::Mode == GameMode::RACEREPLAY) {
            SetEmotion(HAPPY, "", kLongSeconds, false);
        } else {
            SetEmotion(DEFAULT, Game::localization ? Game::localization->Get(EKey::YOU) : "YOU", kLongSeconds, false);
        }
    }
    // Everything below compares two cars, and even the boost reaction is skipped when there is no
    // second one.
    if (!otherCar || !otherCar->IsAssigned()) {
        return;
    }

    const Car& other = *otherCar;
    ReactToDriving(car, other);
    ReactToFinish(car, other);
    if (car.InSmokeTime <= kChokedSeconds && other.InSmokeTime > kChokedSeconds) {
        SetEmotion(DISDAIN);
    }
    // Tested last, so a boost replaces whatever the checks above have picked.
    if (car.TimeInBoost > kBoostingSeconds) {
        SetEmotion(BOOST);
    }
}

void EmotionMarker::ReactToDriving(const Car& car, const Car& other) {
    const float now = Time::Now();
    // With 192 metres to go against 198, 192 + 5 is less than 198 and the getaway counts; against
    // 196 it does not.
    if (now - car.RaceStartTime < kGetawaySeconds && MetresToFinish(car) + kGetawayLeadMetres < MetresToFinish(other)) {
        SetEmotion(COOL);
    }
    if (car.EnvSlowdownTime > kBoggedDownSeconds) {
        SetEmotion(TEARS);
    }
    ReactToNiceDrift(car);
    if (Gap(car, other) < kWitnessMetres && now - other.moments.LastHitTime < kOtherHitSeconds) {
        SetEmotion(DISDAIN);
    }
    if (now - car.LastHitToBackTime < kRammedSeconds) {
        SetEmotion(ANGRY);
    }
    if (HasJustTakenLead(car) && IsFarFaster(car, other)) {
        SetEmotion(KISS);
    }
    if (HasJustTakenLead(other) && !IsFarFaster(other, car)) {
        SetEmotion(SHAME);
    }
}

void EmotionMarker::ReactToNiceDrift(const Car& car) {
    // A drift entered at a speed of 30 has to be held above 21.
    const bool keptSpeed = glm::length(car.Velocity()) > kNiceDriftSpeedShare * car.StartDriftVelocity;
    if (!car.IsPlayer() || car.CorrectDriftTime <= kNiceDriftSeconds || !keptSpeed || car.LeadingTime <= 0) {
        return;
    }

    // Nice drifts counted at 10, 12.6 and 15.2 seconds make a streak of 1, 2 and 3, and the third
    // shows HAPPY. A gap of 3 seconds or more starts again at 1, as does the first drift, whose
    // previous time is the lowest float.
    LastNiceDriftCount = Time::Now() - LastNiceDriftTime < kDriftStreakGapSeconds ? LastNiceDriftCount + 1 : 1;
    LastNiceDriftTime = Time::Now();
    SetEmotion(LastNiceDriftCount >= kDriftStreak ? HAPPY : COOL);
}

void EmotionMarker::ReactToFinish(const Car& car, const Car& other) {
    if (car.finished < 1 && MetresToFinish(car) < kHomeStraightMetres && Gap(car, other) < kNeckAndNeckMetres) {
        SetEmotion(ANGRY, "", kLongSeconds);
    }

    // Positive when this car came in later: 61.4 against 61.25 is a deficit of 0.15, close enough
    // for DESPAIR. The end times count only once both cars have finished.
    const float deficit = car.RaceEndTime - other.RaceEndTime;
    if (car.finished > 0 && other.finished > 0 && deficit > 0 && deficit < kPhotoFinishSeconds) {
        SetEmotion(DESPAIR);
    }
    if (car.finished == 1 && Time::Now() - car.RaceEndTime < kJustWonSeconds && Gap(car, other) > kClearWinMetres) {
        SetEmotion(COOL);
    }
}

}  // namespace vt
