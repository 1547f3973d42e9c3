#pragma once

#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "garage/tiles/CardDetail.h"

namespace vt {

/// A car's stats as a list of rows, one for each record, in order. Rows are spawned from the template below them.
class CardDetailItems final : public MPBehaviourOf<std::vector<CardDetailData>> {
public:
    std::vector<Ref<CardDetail>> items;

    void Assign(std::vector<CardDetailData> details) override;
};

}  // namespace vt
