#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/utilities/WatchedTask.h"

namespace vt {

class GamePlayer;
class Image;
class SinkEffect;
class Text;

/// The lobby's door to the racer pass: the tokens towards the next step, and a glow while a reward waits.
class TrophyHuntButton : public MPBehaviourOf<std::shared_ptr<GamePlayer>> {
public:
    Ref<Node> CollectingGroup;
    Ref<Node> ClaimGroup;
    Ref<Node> CompletedGroup;
    Ref<Node> CounterGroup;
    Ref<Node> NormalBG;
    Ref<Node> ClaimBG;
    std::vector<Ref<SinkEffect>> Slots;  ///< where flying tokens land
    std::vector<Ref<Node>> SlotParents;
    std::vector<Ref<Node>> FilledSlots;
    Ref<Image> Stage;
    Ref<Text> StageText;

    void Assign(std::shared_ptr<GamePlayer> player) override;
    void OnClick();

    /// Whether the button asks the player to claim.
    bool IsClaiming() const;
    static int32_t CountBits(uint64_t bits);

private:
    Routine TimeTick();

    WatchedTask ticking;
};

}  // namespace vt
