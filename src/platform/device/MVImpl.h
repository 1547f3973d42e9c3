#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vt {

/// The native side's way to WeChat and Alipay. Their answers are polled.
class MVImpl {
public:
    /// WeChat's answer to the last login or payment.
    struct Callback {
        static constexpr int kNoAnswer = -1;
        static constexpr int kSuccess = 0;

        int status = kNoAnswer;
        std::string message;  ///< of a login, its authorisation code
    };

    /// An order as the merchant's server has signed it.
    struct WeixinOrder {
        std::string appid;
        std::string partnerid;
        std::string prepayid;
        std::string package;
        std::string noncestr;
        std::string timestamp;
        std::string paySign;
    };

    // Two of the values of PaymentResult.
    static constexpr std::string_view kAlipayRunning = "Start";
    static constexpr std::string_view kAlipayPaid = "9000";

    /// Answers may be held back until this is called.
    virtual void PerFrameUpdater() = 0;
    /// Has the compliance service skip its own account page, for players who logged in elsewhere.
    virtual void SetAutoclick(bool enabled) = 0;

    virtual void WechatInit(const std::string& appId, const std::string& appLink, bool checkSetUp) = 0;
    virtual bool IsWechatInstalled() = 0;
    /// Forgets the last answer first.
    virtual void WechatLogin() = 0;
    virtual void WeixinStartPay(const WeixinOrder& order) = 0;
    virtual void ResetCallback() = 0;
    virtual Callback GetCallback() const = 0;

    /// The text of an order, for the merchant's server to sign. An empty `orderID` is made up.
    virtual std::string AlipayGetOrderInfo(int32_t price, const std::string& body, const std::string& desc,
                                           const std::string& orderID, const std::string& timestamp) = 0;
    virtual void AlipayStartPay(const std::string& signedOrder) = 0;
    virtual std::string PaymentResult() const = 0;
    /// Of the last Alipay order.
    virtual std::string PayOrderID() const = 0;

protected:
    ~MVImpl() = default;
};

}  // namespace vt
