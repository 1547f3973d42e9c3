#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"
#include "platform/core/text/MoneyLocale.h"

namespace vt {

class ActivityTierItem;
class CountdownUI;
class ScrollArea;
class Text;
struct ActivityRewardsState;

/// A spending activity: what the player has spent so far, and a row for each tier of rewards.
class PopupActivityRewards : public MPBehaviourOf<std::shared_ptr<ActivityRewardsState>> {
public:
    Singleton<PopupActivityRewards> singleton{{.PreventInherited = true}};
    PopupCapability<PopupActivityRewards> popup;

    Ref<CountdownUI> Countdown;
    Ref<Text> TotalText;
    Ref<ScrollArea> Scroll;
    Ref<Node> Debugs;
    std::vector<Ref<ActivityTierItem>> items;  ///< copies of the row template below

    /// The way of writing money that suits the store's currency; none until found, or when nothing is for sale.
    static std::optional<MoneyLocale> currentIAPInfo;
    static const bool forgotten;  ///< gives the statics their first values at the end of each engine

    /// Finds the way of writing money once, from the first activity's gem pack.
    static void InitInfo();
    /// An amount of the store's currency, without its code.
    static std::string FormatCurrency(float value);
    /// The code of the first activity's gem pack's currency, which every money text is written in.
    static std::string CurrencyCode();

    void Assign(std::shared_ptr<ActivityRewardsState> state) override;

    /// Ends the activity at once; a debug build's.
    void DebugFinish();

private:
    Routine ScrollToTop();
};

/// The same activity in the look of a dated event.
class PopupActivityRewards_Event : public PopupActivityRewards {
public:
    Singleton<PopupActivityRewards_Event> eventSingleton{{.PreventInherited = true}};
};

}  // namespace vt
