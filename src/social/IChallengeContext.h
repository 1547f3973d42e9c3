#pragma once

#include <string>

namespace vt {

/// A challenge that the challenges page can open.
class IChallengeContext {
public:
    virtual ~IChallengeContext() = default;

    /// The id of the challenge's chat room.
    virtual std::string GetHash() const = 0;
};

}  // namespace vt
