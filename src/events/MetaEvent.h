#pragma once

#include <string>

#include "platform/core/date/DateTime.h"

namespace vt {

/// A named period from the remote settings, during which the features that name it show their event variants.
struct MetaEvent {
    std::string ID;
    // Dates as text, universal unless they name a zone.
    std::string Start;
    std::string End;

    // On the player's clock. A text that cannot be read is logged as an error, and gives a moment that is never
    // reached.
    DateTime GetStart() const;
    DateTime GetEnd() const;

    /// Strictly between the start and the end.
    bool IsActive() const;
};

}  // namespace vt
