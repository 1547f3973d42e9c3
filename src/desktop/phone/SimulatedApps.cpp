/*
 * Plays the WeChat login and both payment apps by asking a dialog and keeping its outcome in
 * fields that the getters return. WeChat's outcome lands in callback, Alipay's in paymentResult.
 * WechatInit has to supply an app id before WeChat can succeed, and AlipayGetOrderInfo has to run
 * before AlipayStartPay, whose dialog shows the offer it stored.
 */
#include "desktop/phone/SimulatedApps.h"

#include <fmt/format.h>

#include "desktop/phone/SimulatedLogins.h"
#include "platform/core/date/WallClock.h"
#include "platform/core/text/Base64.h"
#include "platform/core/text/Strings.h"

namespace vt {
namespace {

constexpr int kWechatFailed = 1;
constexpr int kWechatCancelled = 2;
constexpr std::string_view kAlipayFailed = "4000";
constexpr std::string_view kAlipayCancelled = "6001";

PhoneDialog PaymentDialog(std::string app, std::string_view order) {
    return {.app = std::move(app), .title = "Payment", .text = fmt::format("{}\nNo money moves.", order)};
}

}  // namespace

void SimulatedApps::WechatLogin() {
    // Clears the outcome of an earlier request, which could otherwise be read as the answer to
    // this login.
    ResetCallback();
    AskWechat(LoginDialog("WeChat"), "Authorise", [](const std::string& name) { return AccountIdOf("WeChat", name); });
}

void SimulatedApps::WeixinStartPay(const WeixinOrder& order) {
    if (order.paySign.empty()) {
        callback = {kWechatFailed};
        return;
    }
    AskWechat(PaymentDialog("WeChat Pay", "Order " + order.prepayid), "Pay", [](const std::string&) { return ""; });
}

// The shared path of login and payment. Without an app id it fails at once and shows no dialog.
// The handlers keep their own copy of succeed, because a button may be pressed after this call has
// returned.
void SimulatedApps::AskWechat(PhoneDialog dialog, std::string goAhead,
                              std::function<std::string(const std::string&)> succeed) {
    if (wechatAppId.empty()) {
        callback = {kWechatFailed};
        return;
    }

    dialog.leavesGame = true;
    dialogs.Ask(std::move(dialog),
                {.goAhead = std::move(goAhead),
                 .succeed = [=, this](const std::string& typed) { callback = {Callback::kSuccess, succeed(typed)}; },
                 .fail = [this] { callback = {kWechatFailed}; },
                 .cancel = [this] { callback = {kWechatCancelled}; }});
}

std::string SimulatedApps::AlipayGetOrderInfo(int32_t price, const std::string& body, const std::string& desc,
                                              const std::string& orderID, const std::string& timestamp) {
    // An order without an id gets one from the clock and a counter, such as 1700000000-1. The
    // counter keeps two orders of the same second apart.
    payOrderId = !orderID.empty() ? orderID : fmt::format("{}-{}", WallClock::UtcNow().ToUnixSeconds(), ++alipayOrders);
    alipayOffer = fmt::format("{}: ¥{}", body, price);
    // Title and buyer are in Base64, whose alphabet has no ampersand, so their text cannot break
    // up the fields.
    return fmt::format("order={}&yuan={}&title={}&buyer={}&time={}", payOrderId, price, ToBase64(AsBytes(body)),
                       ToBase64(AsBytes(desc)), timestamp);
}

void SimulatedApps::AlipayStartPay(const std::string& signedOrder) {
    // The string from AlipayGetOrderInfo has no sign field of its own, so handing it back
    // unchanged ends here.
    if (!Contains(signedOrder, "&sign=")) {
        paymentResult = kAlipayFailed;
        return;
    }

    // Set before asking, so that PaymentResult does not return the previous payment's outcome
    // while the dialog is open.
    paymentResult = kAlipayRunning;
    dialogs.Ask(PaymentDialog("Alipay", alipayOffer),
                {.goAhead = "Pay",
                 .succeed = [this](const std::string&) { paymentResult = kAlipayPaid; },
                 .fail = [this] { paymentResult = kAlipayFailed; },
                 .cancel = [this] { paymentResult = kAlipayCancelled; }});
}

}  // namespace vt
