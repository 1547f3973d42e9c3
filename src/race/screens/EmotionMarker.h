#pragma once

#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "car/stats/MetaModifierConditioned.h"
#include "framework/component/MPBehaviour.h"
#include "lobby/IPlateHolder.h"
#include "platform/core/math/Color.h"
#include "race/track/Emotion.h"

namespace vt {

class Animator;
class Car;
class Image;
class Sprite;
class SpriteSet;
class Text;

/// Floats over a racing car. It points out the player's car, pops the emoji that fits what happens between the two
/// cars, and shows the icon of a part's condition and style points. What it shows is followed by a quiet second.
class EmotionMarker final : public MPBehaviour, public IPlateHolder {
public:
    using Emotion = vt::Emotion;

    bool IsOpponent = false;
    Ref<Image> Icon;  ///< its parent carries the scale
    Ref<Image> Arrow;
    OptionalRef<vt::Text> Text;
    OptionalRef<SpriteSet> Emojis;
    Ref<Animator> animator;  ///< bool Show
    Ref<Image> StylePoints;
    Ref<vt::Text> StylePointsText;
    std::vector<Ref<Sprite>> StyleBGs;  ///< by style state
    std::vector<Color> StyleColors;
    Ref<Sprite> BoostSprite;
    bool Disabled = false;  ///< no emotions of its own accord

    float YouMarkerAlpha = 0;

    void SetCars(Ref<Car> car, Ref<Car> other);
    /// The point above the car that the marker covers on the screen.
    Vec3 WorldPosition() const;

    /// `seconds` is how long it stays.
    void SetEmotion(Emotion emotion, const std::string& text = "", float seconds = kUsualSeconds, bool sound = true);
    /// One of these at random.
    void SetEmotion(std::initializer_list<Emotion> emotions, const std::string& text = "",
                    float seconds = kUsualSeconds);
    void SetEmotion(Ref<Sprite> sprite, const std::string& text = "", float seconds = kUsualSeconds, bool sound = true);
    void SetEmotion(MetaModifierConditioned::Condition condition);
    /// `state` is 0 for points, 1 for a score and 2, with a negative value, for a failed drift.
    void SetStylePoint(int value, int state);
    void Hide();

    void SetPlate(Ref<NamePlate> spawned, Ref<Node> target) override;
    Ref<NamePlate> GetPlate(Ref<Node> target) const override;

private:
    static constexpr float kUsualSeconds = 1.5f;

    void OnWake() override;
    void OnLateFrame() override;
    /// After the cars, which move the camera.
    int StepOrder() const override { return 1; }

    bool ShowsEmotions() const;
    void ShowIcon(Ref<Sprite> sprite, float scale, const std::string& text, bool sound);
    void Show(float seconds);
    void ShowStagedPlate();
    void FollowCar() const;

    void TestConditions();
    void ReactToDriving(const Car& car, const Car& other);
    void ReactToNiceDrift(const Car& car);
    void ReactToFinish(const Car& car, const Car& other);

    Ref<Car> thisCar;
    Ref<Car> otherCar;
    Ref<NamePlate> plate;
    float YouMarkerAlphaInternal = 0;
    Vec3 baseIconScale{1};
    float LastNiceDriftTime = std::numeric_limits<float>::lowest();
    int LastNiceDriftCount = 0;
    float showing = 0;  ///< seconds left; it counts on below 0, through the quiet second
};

}  // namespace vt
