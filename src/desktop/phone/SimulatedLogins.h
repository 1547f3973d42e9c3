#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/phone/PhoneDialogs.h"
#include "platform/device/AppleSignIn.h"
#include "platform/device/TapTap.h"

namespace vt {

/// The page of a simulated login. It asks for a name only, and a name is the same account on every device.
PhoneDialog LoginDialog(std::string app);
/// What `app` calls the account of that name.
std::string AccountIdOf(std::string_view app, std::string_view name);

/// Stays signed in from launch to launch.
class SimulatedTapTap final : public TapTap {
public:
    explicit SimulatedTapTap(PhoneDialogs& dialogs) : dialogs(dialogs) {}

    // What the game has reported.
    std::vector<Purchase> purchases;

    void Start(const Options& options) override { hasCredentials = !options.clientToken.empty(); }

    Eventual<Login> SignIn(const std::vector<std::string>& scopes) override;
    Eventual<std::optional<Account>> SignedInAccount() override;
    void SignOut() override;

    // The simulated store keeps no record of who plays.
    void NamePlayer(const std::string&, const std::string&) override {}
    void RecordPurchase(const Purchase& purchase) override { purchases.push_back(purchase); }

    void OfferUpdate(std::function<void()> onLeft) override;
    void OpenReviewPage() override;

private:
    PhoneDialogs& dialogs;
    bool hasCredentials = false;
};

/// Offered while the phone poses as iOS.
class SimulatedAppleSignIn final : public AppleSignIn {
public:
    explicit SimulatedAppleSignIn(PhoneDialogs& dialogs) : dialogs(dialogs) {}

    bool IsSupported() const override;
    Eventual<Login> SignIn() override;
    void DeliverAnswers() override;

private:
    PhoneDialogs& dialogs;
    std::vector<std::pair<Eventual<Login>, Login>> undelivered;
};

}  // namespace vt
