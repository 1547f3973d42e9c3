#pragma once

#include <vector>

#include "lobby/toolkit/UIAnim.h"
#include "platform/scene/Component.h"

namespace vt {

class Animator;
class LeagueWidgetUI;

/// Plays the league widget's change from a race's rewards to the next race. The animator on its node rests in the state
/// "Start", leaves it on the trigger of that name, and ends in "Finished".
class LeagueWidgetAnimationHelper : public Component {
public:
    Ref<LeagueWidgetUI> widget;
    std::vector<UIAnim> uiAnim;  ///< chains that the widget waits for

    void StartAnimation() const;
    void ResetAnimator() const;
    /// Goes back to rest.
    void DisableAnimator() const;
    /// Stops the animation where it is, and shows the race button.
    void Off() const;

    /// Forgets the chains that have ended.
    bool HasUIAnims();
    bool IsFinished() const;

    /// Called by the animation while the zone's picture is out of sight.
    void SwitchImages() const;

private:
    void OnWake() override;

    Ref<Animator> animator;
};

}  // namespace vt
