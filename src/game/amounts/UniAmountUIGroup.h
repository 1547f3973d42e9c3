#pragma once

#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "game/amounts/UniAmount.h"

namespace vt {

class UniAmountUI;

/// Shows a list of amounts, each on a copy of the UniAmountUI template below it.
class UniAmountUIGroup : public MPBehaviourOf<std::vector<UniAmount>> {
public:
    int32_t Offset = 0;  ///< how many siblings stand before the first row
    std::vector<Ref<UniAmountUI>> items;

    void Assign(std::vector<UniAmount> conf) override;
};

}  // namespace vt
