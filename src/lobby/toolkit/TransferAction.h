#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace vt {

/// Lets an animation's events reach other components, and play sounds.
class TransferAction : public Component {
public:
    std::vector<Event<>> action;

    /// An index outside the list does nothing.
    void PeformAction(int idx);
    void PlaySound(const std::string& sound);
};

}  // namespace vt
