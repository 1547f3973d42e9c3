#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace vt {

class Canvas;

/// Keeps a swipe cheap: pages that are out of sight are not drawn, and nothing is laid out while two are in sight.
class PageVisibilityOptimizer : public Component {
public:
    float PageWidth = 0;
    Ref<Node> Content;
    std::vector<Ref<Canvas>> pages;

    void UpdateVisibility();

private:
    void OnFrame() override { UpdateVisibility(); }

    void SwitchLayouts(size_t page, bool on);

    std::vector<bool> layoutsEnabled;
};

}  // namespace vt
