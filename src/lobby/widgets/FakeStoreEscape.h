#pragma once

#include "platform/scene/Component.h"

namespace vt {

/// For a button of a test store's screen: Escape and Return press it, and its canvas outlives scene loads.
class FakeStoreEscape final : public Component {
private:
    void OnWake() override;
    void OnFrame() override;
};

}  // namespace vt
