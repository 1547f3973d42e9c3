/*
 * Decides by account whether play and spending are allowed, from an age that the player picks in a
 * dialog and SettingsStore keeps. Begin selects the account and reports acceptance at once if its
 * age is known, or else asks. Spending takes two calls: MaySpend only checks the limits, and
 * RecordSpending alone raises the total they are checked against.
 */
#include "desktop/phone/SimulatedCompliance.h"

#include "platform/core/async/MainThread.h"
#include "platform/storage/SettingsStore.h"

namespace vt {
namespace {

const std::string kApp = "Protection of minors";
const std::string kAgeKeyPrefix = "SimulatedPhone/Age/";

}  // namespace

void SimulatedCompliance::Report(int code) const {
    // Without a listener the code is dropped. The posted call holds a copy of the listener, so a
    // later Listen does not redirect it.
    if (listener) {
        MainThread::Post(std::bind_front(listener, code, "simulated"));
    }
}

void SimulatedCompliance::Begin(const std::string& userId) {
    user = userId;
    // If one of this service's dialogs is already in front, a repeated Begin does not stack
    // another question on it.
    if (KnownAge() != kUnknown) {
        Report(kAccepted);
    } else if (dialogs.Front() == nullptr || dialogs.Front()->app != kApp) {
        AskForAge();
    }
}

Eventual<Compliance::Verdict> SimulatedCompliance::MaySpend(int64_t amount) {
    // Amounts equal to a limit pass. With 18000 fen spent, 3000 is under the single limit but
    // makes 21000, over 20000, and is refused.
    if (KnownAge() == kMinor && (amount > kMostAtOnce || spent + amount > kMostInALaunch)) {
        dialogs.Tell(kApp, "Spending limit", "A minor may not spend this much.");
        return Eventual(Verdict());
    }
    return Eventual(Verdict{.status = Verdict::kAllowed});
}

Eventual<Compliance::Verdict> SimulatedCompliance::RecordSpending(int64_t amount) {
    spent += amount;
    return Eventual(Verdict{.status = Verdict::kAllowed});
}

SimulatedCompliance::Age SimulatedCompliance::KnownAge() const {
    const int stored = SettingsStore::GetInt(kAgeKeyPrefix + user);
    // The enum's numbers are what is stored, so reordering Age would change the meaning of saved
    // answers. Other numbers count as unknown.
    return stored == kAdult ? kAdult : stored == kMinor ? kMinor : kUnknown;
}

void SimulatedCompliance::Accept(Age age) const {
    SettingsStore::SetInt(kAgeKeyPrefix + user, age);
    SettingsStore::Save();
    Report(kAccepted);
}

void SimulatedCompliance::AskForAge() {
    dialogs.Ask({.app = kApp,
                 .title = "Real-name check",
                 .text = "A phone would ask for your identity card.\nWho is playing?",
                 .choices = {{"A minor", [this](const std::string&) { Accept(kMinor); }},
                             {"A minor, at night", [this](const std::string&) { BlockPlay(); }}}},
                {.goAhead = "An adult",
                 .succeed = [this](const std::string&) { Accept(kAdult); },
                 .fail = [this] { Report(kUnreachable); },
                 .cancel = [this] { Report(kVerificationAbandoned); }});
}

// Stores no age, so the next Begin for this account asks again, as it does after a failed or
// cancelled check.
void SimulatedCompliance::BlockPlay() {
    Report(kOutsideHours);
    dialogs.Show({.app = kApp,
                  .title = "Time to rest",
                  .text = "Minors may not play at this hour.",
                  .choices = {{"Switch account", [this](const std::string&) { Report(kSwitchAccount); }},
                              {"Leave", [this](const std::string&) { Report(kExited); }}}});
}

}  // namespace vt
