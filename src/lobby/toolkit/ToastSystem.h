#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/component/MPBehaviour.h"
#include "framework/localization/Localization.h"
#include "framework/utilities/NameToIdx.h"
#include "platform/core/date/DateTime.h"
#include "platform/core/math/Curve.h"

namespace vt {

class Animator;
class Camera;
class Canvas;
class CountdownUI;
class Image;
class ParticleEmitter;
class Rect;
class SimpleButtonItem;
class Text;
class UIParticles;
struct SimpleButtonConfig;

/// One place for a toast. Its animator has the triggers "Show" and "Hide", and the states "Show" and "NotShown".
struct ToastData {
    Ref<Animator> animator;
    Ref<Text> text;

    RoutineHandle hiding;
};

/// The layer above every screen, for short feedback: toasts, the detail bubble, flying reward icons, effects and the
/// tutorial hand. While there is no such layer, its static functions do nothing.
class ToastSystem : public MPBehaviour {
public:
    static inline Ref<ToastSystem> Instance;

    /// Toasts are not queued: one that finds every slot showing is dropped.
    static void Show(std::string_view text);
    // Shows the text of one of the game's keys in the player's language.
    static void Show(Localization::EKey key) { Show(TextOf(key)); }
    void ShowDebug(const std::string& text) { Show(text); }

    /// Opens the bubble over an interface element. Empty texts, and an expiration that has passed, are left out.
    static void ShowDetail(Ref<Node> target, std::string_view headerText, std::string_view text,
                           const std::vector<SimpleButtonConfig>& buttons, DateTime expiration = {});
    /// With one button, if both its text and its action are given.
    static void ShowDetail(Ref<Node> target, std::string_view headerText, std::string_view text,
                           std::string buttonText = {}, std::function<void()> buttonAction = {},
                           DateTime expiration = {});
    void HideDetail();

    /// Points the hand at an interface element from the next frame on. None hides it.
    static void TutorialHand(Ref<Node> target);

    /// The place in the world at which this layer covers the middle of `node`, whichever camera shows that.
    static Vec3 PositionOver(const Node& node);
    /// Returns the effect's length in seconds; 0 for an unknown name.
    static float PlayEffect(std::string_view name, Vec3 position);
    static Ref<ParticleEmitter> GetParticles(std::string_view name);

    /// A hidden icon of the pool; none when all are out.
    static Ref<Image> GetFlyingItem();
    static void ReturnFlyingItem(Ref<Image> image);
    /// The flights go on, unseen.
    static void ReturnAllFlyingItem();
    /// The same, but it fills the pool the first time.
    static void ResetFlyingItems();

    static void UpdateUICamera(Ref<Camera> camera);

private:
    VT_DESCRIBED;

    void OnWake() override;
    void OnFrame() override;

    static Routine HideLater(Ref<Animator> slot, float seconds);
    Routine MoveHand(Ref<Node> target);
    /// In the target's own space.
    static Vec3 PointAtHeight(const Rect& target, float share);
    Vec3 ScreenToWorld(Vec2 screenPoint) const;

    // ToastSystemDetail.cpp.
    void FillDetail(std::string_view headerText, std::string_view text, const std::vector<SimpleButtonConfig>& buttons,
                    DateTime expiration);
    void PlaceDetail(const Rect& target);
    bool ShouldCloseDetail() const;

    Ref<Canvas> canvas;
    std::vector<ToastData> toasts;  ///< the first free one is used
    Ref<Node> parent;               ///< what goes when a second system wakes
    Curve textLengthToToastTime;    ///< seconds, by the number of characters
    OptionalRef<Node> tutorialHand;
    int FlyingPoolSize = 0;
    OptionalRef<Image> FlyingItemTemplate;
    OptionalRef<Node> EffectsParent;
    OptionalRef<Node> ParticlesParent;

    Ref<MPBehaviour> DetailObject;
    Ref<Text> DetailHeaderText;  ///< its parent is the header line
    Ref<Text> DetailText;
    Ref<Image> DetailBG;
    Ref<CountdownUI> DetailCountDown;
    int DetailButtonSiblingOffset = 4;

    // Run-time state.
    std::vector<Ref<Image>> AvailableFlyingItems;
    std::vector<Ref<Image>> UsedFlyingItems;
    std::vector<Ref<UIParticles>> Effects;
    std::optional<NameToIdx> ParticlesLookup;
    std::vector<Ref<SimpleButtonItem>> DetailButtons;
    Ref<Node> tutHandInstance;  ///< it stands below its target, and goes with it
    float detailShowTime = 0;
    Vec2 detailRestPosition;  ///< of the background, as content has it

    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

}  // namespace vt
