#pragma once

#include <string>

#include "desktop/phone/PhoneDialogs.h"
#include "platform/device/Compliance.h"

namespace vt {

/// Asks each account once whether it is an adult's, and remembers the answer. A minor's spending is limited.
class SimulatedCompliance final : public Compliance {
public:
    // A minor's limits, in fen.
    static constexpr int64_t kMostAtOnce = 50'00;
    static constexpr int64_t kMostInALaunch = 200'00;

    explicit SimulatedCompliance(PhoneDialogs& dialogs) : dialogs(dialogs) {}

    /// Sends any code, as the service may at any time. It arrives with the next frame.
    void Report(int code) const;

    void Listen(Listener newListener) override { listener = std::move(newListener); }
    void Begin(const std::string& userId) override;
    void End() override { user.clear(); }

    Eventual<Verdict> MaySpend(int64_t amount) override;
    Eventual<Verdict> RecordSpending(int64_t amount) override;

private:
    enum Age { kUnknown, kAdult, kMinor };

    Age KnownAge() const;
    void Accept(Age age) const;
    void AskForAge();
    void BlockPlay();

    PhoneDialogs& dialogs;
    Listener listener;
    std::string user;
    int64_t spent = 0;
};

}  // namespace vt
