#pragma once

#include <memory>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"
#include "framework/popups/SimpleMessage.h"

namespace vt {

class Rect;
class ScrollArea;
class Text;
class TimeIconController;
class UniAmountUIGroup;

/// The message popup of every scene: a title, a text that scrolls when it is long, rewards, and one of three sets of
/// buttons. There is no queue; a second request replaces the first.
class PopupSimpleMessage : public MPBehaviourOf<std::shared_ptr<SimpleMessage>> {
public:
    Ref<Text> Title;
    Ref<Text> Message;
    Ref<ScrollArea> ScrollRect;
    Ref<Rect> MessageRect;
    int MinHeight = 150;
    int MaxHeight = 500;
    Ref<UniAmountUIGroup> RewardGroup;

    Ref<Node> OkButtonGroup;
    Ref<Text> ButtonText;

    Ref<Node> SpeedUpGroup;
    Ref<Text> TimeLeftText;
    Ref<Text> PriceText;
    Ref<TimeIconController> TimeIcon;

    Ref<Node> GemOrAdGroup;
    Ref<Node> GemButtonObject;
    Ref<Text> GemPriceText;

    Singleton<PopupSimpleMessage> singleton;
    PopupCapability<PopupSimpleMessage> popup;

    bool LastResult = false;
    int64_t price = 0;  ///< gems that the rest of the wait costs

    void Assign(std::shared_ptr<SimpleMessage> request) override;

    void OnClick();
    /// Leaves it to the action to close the popup.
    void OnGem();
    void OnAd();

private:
    void ShowButtons(const SimpleMessage& request);
    void ShowWait(const SimpleMessage& request);
    void FitMessage();

    void OnClose();
    Routine Tick();

    bool ticking = false;
    RoutineHandle ticker;
};

/// Opens the scene's message popup, if it has one.
void ShowMessage(SimpleMessage request);

}  // namespace vt
