#pragma once

#include <optional>

#include "desktop/phone/PhoneDialogs.h"
#include "platform/device/Adverts.h"

namespace vt {

/// Always has a video, which is a dialog that asks how the watching went.
class SimulatedAdverts final : public Adverts {
public:
    explicit SimulatedAdverts(PhoneDialogs& dialogs) : dialogs(dialogs) {}

    /// While it is set, loads fail with this code.
    std::optional<int> loadError;
    /// The next load alone fails with this code.
    std::optional<int> firstLoadError;

    void Start(const Options& options, std::function<void(bool, const std::string&)> done) override;
    void Load(const Slot& slot, LoadListener listener) override;

private:
    PhoneDialogs& dialogs;
};

}  // namespace vt
