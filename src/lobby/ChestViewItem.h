#pragma once

#include <cstdint>
#include <string>

#include "framework/component/MPBehaviour.h"
#include "framework/component/MappedResource.h"

namespace vt {

class Animator;
class Canvas;
class Light;
class Rect;
class SandwichObject;

/// A chest in 3D, shown over a rectangle of a popup. Each model is a template of templates/ChestViewItem/, and only one
/// is loaded at a time.
class ChestViewItem final : public MPBehaviour {
public:
    /// Each is the name of a trigger of the animator.
    enum class AnimControls : int32_t { DropIntoPopup, DropIntoChestOpening, PressDown, JumpUp };

    static inline Ref<ChestViewItem> CurrentlyLoadedItem;
    static inline Ref<Node> LoadingUI;  ///< the indicator of the popup that asks for the chest; may be none

    vt::MappedResource MappedResource;
    Ref<SandwichObject> sandwich;
    Ref<Animator> animator;
    OptionalRef<Node> rotation;  ///< the part that spins
    Ref<Light> shadowLight;

    /// Hands out the chest as a Ref<ChestViewItem>, which is none when it cannot be loaded. One that is newly loaded is
    /// also shown, if `canvas` is enabled by then. Of two requests the newer wins.
    static Routine Prepare(std::string chest, Ref<Rect> target, AnimControls control, Ref<Canvas> canvas, bool unlocked,
                           bool spinning);

    void Show(Ref<Rect> target, AnimControls control, bool unlocked, bool spinning);
    void Hide();
    /// Whether the chest has dropped and opened.
    bool ReadyToShowCard(bool unlocked) const;
    /// For a drag; `amount` is in degrees.
    void Rotate(float amount);

private:
    void OnWake() override;
    void OnFrame() override;

    static Routine Load(std::string chest);
    void ResetPose();
    void Turn(float degrees) const;

    static inline int32_t spawnIdCounter = 0;  ///< the number of the latest request

    std::string chest;
    Quat originalRotation;
    float lastAmount = 0;    ///< the speed of the spin
    float targetAmount = 0;  ///< the speed at which it comes to rest

    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

}  // namespace vt
