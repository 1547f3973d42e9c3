#pragma once

#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"

namespace vt {

class LiveryItemUI;
class Text;
struct LiveryCollection;

/// One category of the studio's sticker picker, under its name.
class LiverySection final : public MPBehaviourOf<std::shared_ptr<LiveryCollection>> {
public:
    Ref<Text> CategoryText;
    int32_t Offset = 0;  ///< sibling places ahead of the stickers

    // Run-time state.
    std::vector<Ref<LiveryItemUI>> items;

    const std::vector<Ref<LiveryItemUI>>& Items() const { return items; }

    void Assign(std::shared_ptr<LiveryCollection> collection) override;
};

}  // namespace vt
