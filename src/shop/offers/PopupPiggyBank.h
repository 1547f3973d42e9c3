#pragma once

#include <memory>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"
#include "platform/core/math/Color.h"

namespace vt {

class CountdownUI;
class GamePlayer;
class Image;
class Slider;
class Text;
struct PiggyBankData;

/// The piggy bank: how full it is, and, once full, its price and the time left to buy it.
class PopupPiggyBank : public MPBehaviourOf<std::shared_ptr<PiggyBankData>> {
public:
    Singleton<PopupPiggyBank> singleton{{.PreventInherited = true}};
    PopupCapability<PopupPiggyBank> popup;

    Ref<Text> DescText;
    Ref<Node> ValueGo;
    Ref<Text> ValueText;
    Ref<Text> GemsStartingText;
    Ref<Text> GemsFullText;
    Ref<Slider> GemSlider;
    Ref<Text> GemsCurrentText;
    Ref<Image> PriceBG;
    Color PriceBGFull;
    Color PriceBGNormal;
    Ref<Text> PriceText;
    Ref<Node> PriceSpinner;
    OptionalRef<Node> GemSource;
    OptionalRef<Node> Debugs;
    Ref<vt::CountdownUI> CountDown;
    Ref<Node> BuyButton;

    /// Whether the bank has opened by itself in this run.
    static inline bool PiggyBankShown = false;

    /// Opens the popup of the player's first bank, in the event's look for an event's bank.
    static void OpenFirst();
    /// Opens a full bank by itself, once a run, when nothing else is showing.
    static Routine AutoPopup(std::shared_ptr<GamePlayer> player);

    void Assign(std::shared_ptr<PiggyBankData> bank) override;

    void OnBuy();
    void DebugFinish();

private:
    void FitGems() const;

    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

/// The same bank in the look of a live event.
class PopupPiggyBank_Event : public PopupPiggyBank {
public:
    Singleton<PopupPiggyBank_Event> eventSingleton{{.PreventInherited = true}};
};

}  // namespace vt
