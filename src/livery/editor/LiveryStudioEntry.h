#pragma once

#include "platform/scene/Component.h"

namespace vt {

/// Opens the livery studio on a new livery for the car that the car details show.
class LiveryStudioEntry final : public Component {
public:
    void OnOpen();
};

}  // namespace vt
