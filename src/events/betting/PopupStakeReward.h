#pragma once

#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"

namespace vt {

class GamePlayer;
class RewardsItem;

/// What each rank of the betting event's board earns, one row for each rank or range of ranks. It only shows them:
/// the server hands them out.
class PopupStakeReward : public MPBehaviourOf<std::shared_ptr<GamePlayer>> {
public:
    Singleton<PopupStakeReward> singleton;
    PopupCapability<PopupStakeReward> popup;
    std::vector<Ref<RewardsItem>> Rows;

    /// Over the betting page, bound to the current profile.
    static void Open();

    void Assign(std::shared_ptr<GamePlayer> player) override;
    /// Back to the betting page.
    void OnClose();
};

}  // namespace vt
