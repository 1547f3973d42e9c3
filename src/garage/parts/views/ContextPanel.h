#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "framework/component/MPBehaviourOf.h"

namespace vt {

class CanvasGroup;
class Image;
class Rect;
class Text;

/// A panel that opens beside a tapped tile, frames it, and offers a few actions for it. A press anywhere but on the
/// panel, or on one of its buttons, closes it when the finger lifts. It follows its tile while a list scrolls.
///
/// Each side has a background of its own and a frame at rest in its place; the panel is moved so that the frame of
/// its side lies on the tile. A panel that would run off the foot of the screen below its tile opens above it.
template <class Data>
class ContextPanel : public MPBehaviourOf<Data> {
public:
    enum class Direction : int32_t { Bottom, Left, Right };
    using Action = std::function<void()>;

    Ref<Image> BGBottom;
    Ref<Image> BGLeft;
    Ref<Image> BGRight;
    Ref<Rect> FrameBottom;
    Ref<Rect> FrameLeft;
    Ref<Rect> FrameRight;
    Ref<vt::CanvasGroup> CanvasGroup;
    Ref<Node> ActionButton;
    Ref<Node> ActionButton2;
    Ref<Text> ActionButtonText;
    Ref<Text> ActionButtonText2;

    void SetActionButton(std::string text, Action action) {
        Offer(ActionButton, ActionButtonText, text);
        ActionButtonAction = std::move(action);
    }
    void SetActionButton2(std::string text, Action action) {
        Offer(ActionButton2, ActionButtonText2, text);
        ActionButtonAction2 = std::move(action);
    }
    void OnActionButton() { Run(ActionButtonAction); }
    void OnActionButton2() { Run(ActionButtonAction2); }

    /// Opens the panel on the side `direction` of the target.
    void SetPosition(Ref<Rect> target, Direction direction);
    /// Puts the panel's frame back on the target, which may have moved. The body stays within the screen's width, and
    /// its frame moves across it so as to stay on the target. Below a target too near the foot of the screen, the
    /// frame lies under the body instead of over it, when the body has room there.
    void SetOnlyPosition();
    bool IsShown() const { return this->GetNode().IsActive() && Shown; }

protected:
    void OnWake() override;
    void OnFrame() override;

    /// Hides every button, for a panel that is drawn anew.
    virtual void HideButtons();
    /// Draws the screen that the panel belongs to once it has closed.
    virtual void RedrawHost() {}

    static void Offer(const Ref<Node>& button, const Ref<Text>& label, const std::string& text);
    void Run(Action& action);
    /// Unseen and without buttons, but still following its target; for Assign.
    void Reset();

    Action ActionButtonAction;
    Action ActionButtonAction2;

private:
    struct Side {
        Ref<Image> background;
        Ref<Rect> frame;
        Vec2 rest;  ///< of the frame
    };

    Side SideOf(Direction direction) const;
    /// Of the target on the screen, through the scales of its ancestors below the canvas.
    Vec2 TargetScale() const;
    bool IsPanelHit(Vec2 screenPoint) const;
    /// Moves the panel so that the frame's centre is the target's.
    void CentreOn(const Rect& frame);
    /// How far the body must move across to lie within the canvas and `margin` from its sides, in world units.
    float OverflowAcross(float margin) const;
    /// How far the body reaches past the foot of the canvas, and past its top, less `margin`, in world units.
    std::pair<float, float> OverflowUpright(float margin) const;

    Vec2 bOffset;
    Vec2 lOffset;
    Vec2 rOffset;
    Vec2 frameShift;  ///< of the frame from its rest, for the target's scale
    Ref<Rect> cTarget;
    Direction cDirection = Direction::Bottom;
    bool Shown = false;
};

}  // namespace vt
