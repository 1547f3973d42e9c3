/*
 * Checks and pays a whole price from the current profile. Each total is tried with `Spend(false)`
 * before the first one is paid, so a price that is short in one currency leaves all balances
 * untouched.
 */
#include "game/amounts/UniAmountList.h"

#include <optional>

#include "platform/core/reflect/Describe.h"

namespace vt {
namespace {

/// A price may name one currency twice, so it is the totals that have to be there.
std::optional<UniAmount> FirstUnaffordable(const std::vector<UniAmount>& price) {
    for (const UniAmount& total : UniAmount::Merge(price)) {
        if (!total.Spend(false)) {
            return total;
        }
    }
    return std::nullopt;
}

}  // namespace

VT_RECORD(UniAmountList, Items);

UniAmountList UniAmountList::GetExapndedByType(MetaGame::Type carType) const {
    UniAmountList expanded;
    for (const UniAmount& item : Items) {
        expanded.Items.push_back(item.ExpandByType(carType));
    }
    return expanded;
}

bool UniAmountList::Spend(bool apply) const {
    if (FirstUnaffordable(Items)) {
        return false;
    }

    if (apply) {
        // Pays the same totals that were checked: entries of 30 and 40 gems go out as one payment
        // of 70.
        for (const UniAmount& total : UniAmount::Merge(Items)) {
            total.Spend(true);
        }
    }
    return true;
}

void UniAmountList::NotEnoughToast() const {
    if (const auto missing = FirstUnaffordable(Items)) {
        missing->NotEnoughToast();
    }
}

std::string UniAmountList::ToString() const {
    std::string text;
    for (const UniAmount& item : Items) {
        // Each item is followed by a space, the last one included.
        text += item.ToString() + " ";
    }
    return text;
}

}  // namespace vt
