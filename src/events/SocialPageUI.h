#pragma once

#include <memory>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"

namespace vt {

class GamePlayer;
class ScrollArea;
class VeloRankHeaderItem;

/// The lobby's social page, which the weekly ranking heads.
class SocialPageUI : public MPBehaviourOf<std::shared_ptr<GamePlayer>> {
public:
    Singleton<SocialPageUI> singleton;
    Ref<ScrollArea> Scroll;
    Ref<vt::VeloRankHeaderItem> VeloRankHeaderItem;
    Ref<Node> VeloRankUnavailable;  ///< shown in place of the header

    void Assign(std::shared_ptr<GamePlayer> player) override;
    void ScrollChanged(Vec2 position) const;
    /// The height of the scrolled content; 0 without one.
    float ContentHeight() const;
    void ScrollToTop() const;

private:
    void OnStart() override;
    Routine WaitForProfile();
};

}  // namespace vt
