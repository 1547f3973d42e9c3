#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"

namespace vt {

class PartItem;
struct PartInstance;

/// A list of part tiles below the section's first `Offset` children, made from its template as needed.
class PartSection final : public MPBehaviourOf<std::vector<std::shared_ptr<PartInstance>>> {
public:
    int32_t Offset = 0;

    void Assign(std::vector<std::shared_ptr<PartInstance>> parts) override;
    const std::vector<Ref<PartItem>>& Items() const { return items; }

private:
    std::vector<Ref<PartItem>> items;
};

}  // namespace vt
