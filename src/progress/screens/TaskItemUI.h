#pragma once

#include <cstdint>
#include <memory>

#include "framework/component/MPBehaviourOf.h"
#include "progress/TaskTypes.h"

namespace vt {

class BlockablePopup;
class Button;
class Image;
class MaskedColorEffect;
class Slider;
class Text;
class UniAmountUI;
struct NewTaskRecord;

/// The row of one task: its title, reward and progress, and a button to claim it or to go where it is done.
class TaskItemUI : public MPBehaviourOf<std::shared_ptr<NewTaskRecord>> {
public:
    Ref<Text> TitleText;
    Ref<UniAmountUI> Reward;
    Ref<Slider> ProgressSlider;
    Ref<Text> ProgressText;
    OptionalRef<MaskedColorEffect> ProgressTextEffect;
    Ref<Node> ClaimedObject;
    Ref<Node> ImcompleteObject;
    Ref<Button> ClaimButton;
    Ref<Button> GoToButton;
    OptionalRef<Image> RewardToken;  ///< the quest's rows show their tokens
    OptionalRef<Text> RewardTokenCountText;

    void Assign(std::shared_ptr<NewTaskRecord> record) override;

    void OnClaim();
    void OnGoTo();

private:
    enum class State { Claimed, Open, Full };

    void ShowTitle(const NewTaskRecord& record) const;
    void ShowProgress(int32_t steps) const;
    void ShowState(State state, bool hasGoTo) const;
    /// The tester's shortcut of a debug build: Shift and a number add progress instead.
    bool AddDebugProgress(const NewTaskRecord& record) const;

    BlockablePopup* ParentPopup = nullptr;  ///< found when the row is drawn
    int32_t maxStep = 0;
};

}  // namespace vt
