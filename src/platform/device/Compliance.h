#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/async/Eventual.h"

namespace vt {

/// The service that verifies a player's name and age, and limits how long minors play and how much they spend.
/// It shows its own pages, and blocks play by itself. Amounts are in hundredths of the currency.
class Compliance {
public:
    // What it reports. Other codes are failures.
    static constexpr int kAccepted = 500;
    static constexpr int kExited = 1000;
    static constexpr int kSwitchAccount = 1001;
    static constexpr int kOutsideHours = 1030;
    static constexpr int kTimeUsedUp = 1050;
    static constexpr int kTooYoung = 1100;
    static constexpr int kUnreachable = 1200;
    static constexpr int kVerificationAbandoned = 9002;

    using Listener = std::function<void(int code, const std::string& message)>;

    struct Verdict {
        static constexpr int kAllowed = 1;

        int status = 0;
        std::string error;  ///< empty unless the service failed
    };

    /// Replaces the listener before it.
    virtual void Listen(Listener listener) = 0;
    virtual void Begin(const std::string& userId) = 0;
    virtual void End() = 0;

    virtual Eventual<Verdict> MaySpend(int64_t amount) = 0;
    virtual Eventual<Verdict> RecordSpending(int64_t amount) = 0;

protected:
    ~Compliance() = default;
};

}  // namespace vt
