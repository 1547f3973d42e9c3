/*
 * Sends lines of text to the staff's chat webhooks. Report and its siblings choose the webhook and
 * hand the message to Send, which wraps it as JSON and starts a post that the caller does not wait
 * for. The reply is only logged, so a caller never learns whether a report arrived.
 */
#include <algorithm>

#include <fmt/format.h>

#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/PopupSettings.h"
#include "platform/core/json/Json.h"
#include "platform/core/log/Console.h"
#include "platform/core/text/Strings.h"
#include "platform/device/Device.h"
#include "platform/net/HttpRequest.h"

namespace vt {
namespace {

/// The staff's chat shows a report as one line without quotes.
std::string BodyFor(std::string message) {
    // Quotes, line breaks and tabs each become one space, so two lines "a" and "b" arrive as "a
    // b". Json::Write handles what is left, such as backslashes.
    std::ranges::replace_if(message, [](char letter) { return Contains("\"'\n\t", {&letter, 1}); }, ' ');
    return fmt::format(R"({{"text":{}}})", Json::Write(message));
}

// Takes its strings by value: the coroutine outlives the call that started it, and references
// could dangle.
Routine Post(std::string webhook, std::string body) {
    const auto request = HttpRequest::Post(webhook, ToBytes(AsBytes(body)), {{"Content-Type", "application/json"}});
    co_await request;
    Console::Info("Report response {}", request.Text());
}

void Send(const std::string& webhook, std::string_view message) {
    // An edition without this webhook sends nothing.
    if (!webhook.empty()) {
        Game::RunAcrossScenes(Post(webhook, BodyFor(std::string(message))));
    }
}

}  // namespace

void PopupSettings::Report(std::string message, bool IAP) {
    const bool isChina = Game::settings().CNVersion;
    if (isChina) {
        message += " CNVersion";
    }
    if (Device::IsAndroid()) {
        message += " Android";
    }

    const StaffWebhooks& staff = Game::settings().Services.Staff;
    // The edition and the kind of report together pick one of four webhooks.
    if (IAP) {
        Send(isChina ? staff.PurchaseSupportCN : staff.PurchaseSupport, message);
    } else {
        Send(isChina ? staff.SupportCN : staff.Support, message);
    }
}

void PopupSettings::ReportPurchase(std::string_view message) {
    Send(Game::settings().Services.Staff.Purchases, message);
}

void PopupSettings::ReportSpecial(std::string_view message) {
    Send(Game::settings().Services.Staff.Special, message);
}

std::string PopupSettings::Sender() {
    return fmt::format("{} ({})", Game::gamePlayer->Name, Game::gamePlayer->CloudKitID);
}

}  // namespace vt
