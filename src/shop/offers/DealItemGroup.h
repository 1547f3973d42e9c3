#pragma once

#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "platform/core/date/DateTime.h"

namespace vt {

class CountdownUI;
class DealItem;
class Text;
struct DailyDealTiers;

using DealList = std::vector<std::shared_ptr<DailyDealTiers>>;

/// A group of deals under its title and the time left until they come back.
class DealItemGroup : public MPBehaviourOf<DealList> {
public:
    Ref<Text> TitleText;
    Ref<vt::CountdownUI> CountDown;
    std::vector<Ref<DealItem>> dealItems;  ///< copies of the row template below
    bool IsHideCountDown = false;

    void Assign(DealList deals) override;

private:
    /// When the group's period ends, from which group of the settings it is.
    DateTime FindEnd(const DealList& deals);
};

}  // namespace vt
