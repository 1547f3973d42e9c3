#pragma once

#include <optional>
#include <string>

#include "platform/core/async/Eventual.h"

namespace vt {

/// Logging in with an Apple ID.
class AppleSignIn {
public:
    struct Failure {
        std::string codeName;
        std::string text;
    };

    /// It holds neither when the player answered with another kind of credential.
    struct Login {
        std::optional<std::string> userId;
        std::optional<Failure> failure;
    };

    virtual bool IsSupported() const = 0;
    virtual Eventual<Login> SignIn() = 0;
    /// Logins end only here.
    virtual void DeliverAnswers() = 0;

protected:
    ~AppleSignIn() = default;
};

}  // namespace vt
