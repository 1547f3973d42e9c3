/*
 * Turns a typed name into an account, with no service behind it. Both sign-ins show the page from
 * LoginDialog and derive the id with AccountIdOf, so a name leads to the same account again.
 * TapTap saves the id and answers straight from the button, while Apple's answers wait in a queue
 * until DeliverAnswers is called.
 */
#include "desktop/phone/SimulatedLogins.h"

#include <fmt/format.h>

#include "platform/core/codec/Md5.h"
#include "platform/device/Device.h"
#include "platform/storage/SettingsStore.h"

namespace vt {
namespace {

constexpr std::string_view kSignedInKey = "SimulatedPhone/TapTapAccount";
constexpr size_t kAccountIdDigits = 12;
constexpr int kLoginFailed = 80081;

// Both ids come from the one saved string, so nothing else needs storing: 12ab gives o12ab and
// u12ab.
TapTap::Account TapTapAccountOf(const std::string& id) {
    return {.openId = "o" + id, .unionId = "u" + id};
}

}  // namespace

PhoneDialog LoginDialog(std::string app) {
    return {.app = std::move(app),
            .title = "Log in",
            .text = "Any name will do. The same name always leads to the same account.",
            .input = PhoneDialog::Input{.placeholder = "Account name", .text = "driver"}};
}

// The app is part of the hashed text, such as TapTap/driver, so one name gives separate accounts
// in separate apps. The first 12 of the 32 hex digits are kept.
std::string AccountIdOf(std::string_view app, std::string_view name) {
    return Md5Hex(AsBytes(fmt::format("{}/{}", app, name))).substr(0, kAccountIdDigits);
}

Eventual<TapTap::Login> SimulatedTapTap::SignIn(const std::vector<std::string>&) {
    // Start must have brought a client token first. Otherwise the answer is an immediate failure
    // and no dialog appears.
    if (!hasCredentials) {
        return Eventual(Login{.errorCode = kLoginFailed});
    }

    // The handlers hold copies of this handle, and giving an answer through a copy settles the one
    // returned below.
    const Eventual<Login> login;
    // Saves the id before answering, so that a caller who reacts by asking for SignedInAccount
    // finds it.
    const auto succeed = [login](const std::string& name) {
        const std::string id = AccountIdOf("TapTap", name);
        SettingsStore::SetString(kSignedInKey, id);
        SettingsStore::Save();
        login.Give({.account = TapTapAccountOf(id)});
    };
    dialogs.Ask(LoginDialog("TapTap"), {.goAhead = "Authorise",
                                        .succeed = succeed,
                                        .fail = [login] { login.Give({.errorCode = kLoginFailed}); },
                                        .cancel = [login] { login.Give({.errorCode = Login::kCancelled}); }});
    return login;
}

Eventual<std::optional<TapTap::Account>> SimulatedTapTap::SignedInAccount() {
    const std::string id = SettingsStore::GetString(kSignedInKey);
    // An empty id means that nobody is signed in, which is the state SignOut restores.
    return Eventual(id.empty() ? std::nullopt : std::optional(TapTapAccountOf(id)));
}

void SimulatedTapTap::SignOut() {
    SettingsStore::Delete(kSignedInKey);
}

void SimulatedTapTap::OfferUpdate(std::function<void()> onLeft) {
    dialogs.Show({.app = "TapTap",
                  .title = "Update",
                  .text = "A phone would offer the newest version of the game here.",
                  .choices = {{"Close", [onLeft](const std::string&) { onLeft(); }}}});
}

void SimulatedTapTap::OpenReviewPage() {
    dialogs.Tell("TapTap", "Reviews", "A phone would open the game's page of reviews here.");
}

bool SimulatedAppleSignIn::IsSupported() const {
    return !Device::IsAndroid();
}

Eventual<AppleSignIn::Login> SimulatedAppleSignIn::SignIn() {
    const Eventual<Login> login;
    // Only queues the answer. The caller's login stays open until DeliverAnswers runs.
    const auto end = [this, login](Login answer) { undelivered.emplace_back(login, std::move(answer)); };

    dialogs.Ask(LoginDialog("Apple ID"),
                {.goAhead = "Authorise",
                 .succeed = [end](const std::string& name) { end({.userId = AccountIdOf("Apple", name)}); },
                 .fail = [end] { end({.failure = Failure{"Failed", "The request failed"}}); },
                 .cancel = [end] { end({.failure = Failure{"Cancelled", "The player backed out"}}); }});
    return login;
}

void SimulatedAppleSignIn::DeliverAnswers() {
    // The queue is emptied before any answer is given, so an answer queued by a reaction to one of
    // these cannot disturb the loop and waits for the next call.
    for (auto& [login, answer] : std::exchange(undelivered, {})) {
        login.Give(std::move(answer));
    }
}

}  // namespace vt
