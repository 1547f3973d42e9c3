#pragma once

#include <string>

#include "desktop/phone/PhoneDialogs.h"
#include "platform/device/MVImpl.h"

namespace vt {

/// WeChat and Alipay. Like the real ones, they refuse an order that has not been signed.
class SimulatedApps final : public MVImpl {
public:
    explicit SimulatedApps(PhoneDialogs& dialogs) : dialogs(dialogs) {}

    bool hasWechat = true;

    // Answers are never held back here, and the compliance service has no account page to skip.
    void PerFrameUpdater() override {}
    void SetAutoclick(bool) override {}

    void WechatInit(const std::string& appId, const std::string&, bool) override { wechatAppId = appId; }
    bool IsWechatInstalled() override { return hasWechat; }
    void WechatLogin() override;
    void WeixinStartPay(const WeixinOrder& order) override;
    void ResetCallback() override { callback = {}; }
    Callback GetCallback() const override { return callback; }

    std::string AlipayGetOrderInfo(int32_t price, const std::string& body, const std::string& desc,
                                   const std::string& orderID, const std::string& timestamp) override;
    void AlipayStartPay(const std::string& signedOrder) override;
    std::string PaymentResult() const override { return paymentResult; }
    std::string PayOrderID() const override { return payOrderId; }

private:
    /// `succeed` gives the message of a success.
    void AskWechat(PhoneDialog dialog, std::string goAhead, std::function<std::string(const std::string&)> succeed);

    PhoneDialogs& dialogs;
    std::string wechatAppId;
    Callback callback;
    std::string paymentResult;
    std::string payOrderId;
    std::string alipayOffer;
    int alipayOrders = 0;
};

}  // namespace vt
