#include "online/CloudKit.h"
#include "platform/core/log/Console.h"
#include "platform/core/random/Random.h"
#include "platform/device/Phone.h"

namespace vt {
namespace {

constexpr int32_t kLeastRandomSuffix = 100;
constexpr int32_t kRandomSuffixLimit = 999;

std::string Describe(int code) {
    switch (code) {
        case Compliance::kAccepted:
            return "500 LOGIN_SUCCESS";
        case Compliance::kExited:
            return "1000 EXITED";
        case Compliance::kSwitchAccount:
            return "10001 SWITCH_ACCOUNT";
        case Compliance::kOutsideHours:
            return "1030 PERIOD_RESTRICT";
        case Compliance::kTimeUsedUp:
            return "1050 DURATION_LIMIT";
        case Compliance::kTooYoung:
            return "1100 AGE_LIMIT";
        case Compliance::kUnreachable:
            return "1200 INVALID_CLIENT_OR_NETWORK_ERROR";
        case Compliance::kVerificationAbandoned:
            return "9002 REAL_NAME_STOP";
        default:
            return std::to_string(code);
    }
}

/// Takes a copy, because the completion usually starts the service again, which replaces it.
void Conclude(CloudKit::DoneAction doneAction, bool isAccepted) {
    (isAccepted ? CloudKit::CN_COMPLIANCEDONE : CloudKit::CN_COMPLIANCEERROR) = true;
    if (doneAction) {
        doneAction(isAccepted);
    }
}

/// The player left the service's own screens. While someone is logged in it starts again, and the starter waits for
/// the new run's answer rather than hear of a failure: its error popup would start the service a second time, and
/// without the answer a player who passes the new run would wait on the login screen for good.
void RestartAfterExit() {
    if (CloudKit::Instance && !CloudKit::CN_LOGINID.empty() && !CloudKit::CN_COMPLIANCEID.empty()) {
        CloudKit::DoneAction pending = std::move(CloudKit::ComplianceDoneAction);
        CloudKit::Instance->OnAntiAddictionAsync(nullptr, false);
        CloudKit::ComplianceDoneAction = std::move(pending);
        CloudKit::CN_COMPLIANCEERROR = true;
        return;
    }
    Conclude(CloudKit::ComplianceDoneAction, false);
}

void BeginFor(const std::string& userId) {
    CloudKit::CN_COMPLIANCEID = userId;
    CloudKit::ShowInDebugBuild("Compliance::Begin " + userId);
    Device::GetPhone().compliance.Begin(userId);
}

Routine BeginForTapTapAccount() {
    const auto account = Device::GetPhone().tapTap.SignedInAccount();
    co_await account;

    if (account.Value()) {
        BeginFor(account.Value()->unionId);
    } else {
        // Nothing more happens: the login screen keeps waiting, as the service has nobody to check.
        CloudKit::DebugShowMessage("It shouldn't have come to this...");
    }
}

Routine AskToSpend(int64_t amount, CloudKit::Action successAction) {
    const auto verdict = Device::GetPhone().compliance.MaySpend(amount);
    co_await verdict;

    if (verdict.Value().error.empty() && verdict.Value().status == Compliance::Verdict::kAllowed) {
        successAction();
    } else {
        CloudKit::ShowInDebugBuild("Pay Limited");
    }
}

Routine ReportSpending(int64_t amount) {
    const auto verdict = Device::GetPhone().compliance.RecordSpending(amount);
    co_await verdict;

    if (!verdict.Value().error.empty()) {
        CloudKit::ShowInDebugBuild("Submint Payment Error:\n" + verdict.Value().error);
    }
}

}  // namespace

void CloudKit::OnAntiAddictionAsync(DoneAction doneAction, bool randomizeID) {
    Console::Info("CKTT OnAntiAddictionAsync");
    ComplianceDoneAction = std::move(doneAction);
    CN_COMPLIANCEERROR = false;

    ResetComplianceAutoclick(!IsTapTapLogin());
    Device::GetPhone().compliance.Listen(ComplianceCallback);

    if (IsTapTapLogin()) {
        StartRoutine(BeginForTapTapAccount());
    } else if (randomizeID) {
        BeginFor(fmt::format("{}.{}", CN_LOGINID, Random::Int(kLeastRandomSuffix, kRandomSuffixLimit)));
    } else {
        BeginFor(CN_LOGINID);
    }
}

void CloudKit::ComplianceCallback(int code, const std::string& message) {
    Console::Info("CKTT ComplianceCallback");
    ShowInDebugBuild(fmt::format("Compliance: {} {}", Describe(code), message));

    switch (code) {
        case Compliance::kAccepted:
            return Conclude(ComplianceDoneAction, true);
        case Compliance::kExited:
            return RestartAfterExit();
        case Compliance::kSwitchAccount:
        case Compliance::kVerificationAbandoned:
            return OnLogout();
        case Compliance::kOutsideHours:
        case Compliance::kTimeUsedUp:
        case Compliance::kTooYoung:
            // The service itself keeps the player out.
            return;
        default:
            return Conclude(ComplianceDoneAction, false);
    }
}

void CloudKit::ResetComplianceAutoclick(bool enabled) {
    Console::Info("CKTT ResetComplianceAutoclick");
    Device::GetPhone().apps.SetAutoclick(enabled);
}

void CloudKit::PerFrameUpdater() const {
    Device::GetPhone().apps.PerFrameUpdater();
    if (hasAppleSignIn) {
        Device::GetPhone().apple.DeliverAnswers();
    }
}

void CloudKit::CheckPayment(int64_t amount, Action successAction) {
    Console::Info("CKTT CheckPayment");
    if (CN_COMPLIANCEDONE) {
        StartRoutine(AskToSpend(amount, std::move(successAction)));
    } else {
        // The service knows nothing of guests and of the global edition's players.
        successAction();
    }
}

void CloudKit::SubmitPayment(int64_t amount, const std::string& orderID, const std::string& productName,
                             const std::string& method, const std::string& currencyISO) {
    Console::Info("CKTT SubmitPayment {} {} {} {} {}", amount, orderID, productName, method, currencyISO);
    Guard([&] {
        Device::GetPhone().tapTap.RecordPurchase({.orderId = orderID,
                                                  .productName = productName,
                                                  .amount = amount,
                                                  .currencyCode = currencyISO,
                                                  .method = method});
    });

    if (CN_COMPLIANCEDONE) {
        StartRoutine(ReportSpending(amount));
    }
}

}  // namespace vt
