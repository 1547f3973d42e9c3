#include "game/controller/Game.h"
#include "online/AWSServer.h"
#include "online/CloudKit.h"
#include "platform/core/date/DateText.h"
#include "platform/core/date/WallClock.h"
#include "platform/core/json/Json.h"
#include "platform/core/log/Console.h"
#include "platform/core/reflect/Describe.h"
#include "platform/device/Phone.h"
#include "platform/scene/Time.h"

namespace vt {

VT_RECORD(MVImpl::WeixinOrder, appid, partnerid, prepayid, package, noncestr, timestamp, paySign);
VT_CLASS(CloudKit::WechatPaymentParams, MVImpl::WeixinOrder, otn);

namespace {

/// Game time, which stands still while the player is in WeChat.
constexpr float kWeixinWaitSeconds = 4;

MVImpl& Apps() {
    return Device::GetPhone().apps;
}

int32_t PriceToCharge(int32_t price) {
    return Game::isDebugBuild() ? 1 : price;
}

std::optional<CloudKit::WechatPaymentParams> ReadSignedOrder(std::string_view reply) {
    try {
        const auto order = Json::Read<CloudKit::WechatPaymentParams>(reply);
        return order.paySign.empty() ? std::nullopt : std::optional(order);
    } catch (const MalformedDataError&) {
        return std::nullopt;
    }
}

}  // namespace

void CloudKit::WeixinPay(int32_t price, std::string body, std::string desc, DoneAction resultAction) {
    Console::Info("CKTT WeixinPay");
    StartRoutine(WeixinPayCo(PriceToCharge(price), std::move(body), std::move(desc), std::move(resultAction)));
}

Routine CloudKit::WeixinPayCo(int32_t price, std::string body, std::string desc, DoneAction resultAction) {
    Apps().ResetCallback();

    std::optional<WechatPaymentParams> order;
    const auto keepOrder = [&order](const std::string& reply) { order = ReadSignedOrder(reply); };
    co_await AWSServer::WeixinSign("prepay_id", keepOrder, {std::to_string(price), body, desc});
    if (!order) {
        resultAction(false);
        co_return;
    }

    Apps().WeixinStartPay(*order);
    float waited = 0;
    while (GetCallback().status == MVImpl::Callback::kNoAnswer && waited <= kWeixinWaitSeconds) {
        co_await NextFrame();
        waited += Time::Delta();
    }
    resultAction(GetCallback().status == MVImpl::Callback::kSuccess);
}

void CloudKit::AlipayPay(int32_t price, std::string body, std::string desc, DoneAction resultAction) {
    Console::Info("CKTT AlipayPay");
    StartRoutine(AlipayPayCo(PriceToCharge(price), std::move(body), std::move(desc), "",
                             FormatDate(WallClock::Now(), "yyyy-MM-dd HH:mm:ss"), std::move(resultAction)));
}

Routine CloudKit::AlipayPayCo(int32_t price, std::string body, std::string desc, std::string orderID,
                              std::string timestamp, DoneAction resultAction) {
    std::string signedOrder;
    const auto keepOrder = [&signedOrder](const std::string& reply) { signedOrder = reply; };
    co_await AWSServer::AlipaySign(Apps().AlipayGetOrderInfo(price, body, desc, orderID, timestamp), keepOrder);
    if (signedOrder.empty()) {
        resultAction(false);
        co_return;
    }

    Apps().AlipayStartPay(signedOrder);
    co_await Until([] { return PayStatus() != MVImpl::kAlipayRunning; });
    Console::Info("Alipay Result:{}", PayStatus());
    resultAction(PayStatus() == MVImpl::kAlipayPaid);
}

std::string CloudKit::PayStatus() {
    return Apps().PaymentResult();
}

std::string CloudKit::PayOrderID() {
    return Apps().PayOrderID();
}

MVImpl::Callback CloudKit::GetCallback() {
    return Apps().GetCallback();
}

}  // namespace vt
