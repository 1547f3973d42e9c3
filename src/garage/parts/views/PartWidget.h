#pragma once

#include <memory>

#include "garage/parts/views/ContextPanel.h"

namespace vt {

class PartDetailUI;
struct PartInstance;

using PartPanel = ContextPanel<std::shared_ptr<PartInstance>>;

/// The panel that a tapped part tile opens: the part's details, and up to two things to do with it. The screen that
/// hosts it sets the buttons.
class PartWidget final : public PartPanel {
public:
    Ref<PartDetailUI> PartUI;

    /// Draws the part, with no buttons, and leaves the panel unseen until it is placed.
    void Assign(std::shared_ptr<PartInstance> part) override;

private:
    void RedrawHost() override;
};

}  // namespace vt
