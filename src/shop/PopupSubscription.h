#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"

namespace vt {

class NamePlate;
class Node;
class RewardSummaryItem;
class Text;

/// Sells the sponsor track of the racer pass: the weekly subscription and, in every edition, the pass for this week
/// alone. It is bound to the subscription's product id, or to an empty text to offer nothing.
class PopupSubscription : public MPBehaviourOf<std::string> {
public:
    Singleton<PopupSubscription> singleton;
    PopupCapability<PopupSubscription> popup;
    Ref<vt::Text> SubscribePrice;
    Ref<Node> SubscriptionGroup;            ///< the global edition's offers
    Ref<Node> SubscriptionGroup_CNAndroid;  ///< the China edition's
    Ref<vt::Text> BuyOneWeekText;
    Ref<vt::Text> BuyOneWeekTextCN;
    Ref<vt::Text> BuyOneWeekPriceCN;
    std::vector<Ref<RewardSummaryItem>> Rewards;  ///< what the sponsor track gives this week, by kind
    std::vector<Ref<NamePlate>> AdPlate;          ///< shown as rewards, each with its own title

    /// Where closing leads; none reopens the racer pass. Assign clears it.
    std::function<void()> ReturnAction;

    void Assign(std::string subscriptionId) override;
    void SetReturnAction(std::function<void()> action) { ReturnAction = std::move(action); }

    void Subscribe();
    void BuyOneWeek();
    void OnClose();

    /// Opens the edition's terms in the phone's browser.
    static void TermsOfService();
    static void PrivacyPolicies();
    void OnTermsOfService() { TermsOfService(); }
    void OnPrivacyPolicies() { PrivacyPolicies(); }

private:
    static Routine AndroidSubscription();
    static Routine AndroidOneWeekPass();
    /// Hides every popup, and so runs OnClose, and then runs it once more.
    void Close();
    /// The sponsor track's rewards of the running ladder, or of the first one.
    void DrawWeek() const;
};

}  // namespace vt
