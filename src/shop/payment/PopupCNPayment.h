#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"
#include "platform/device/StoreProduct.h"

namespace vt {

class Image;
class Node;
class Sprite;
class Text;

/// Takes the money for every product, by WeChat Pay or Alipay, and hands a confirmed payment to fulfilment. The
/// player's choice of method stays with the device.
class PopupCNPayment : public MPBehaviourOf<std::shared_ptr<StoreProduct>> {
public:
    /// The methods, as stored on the device.
    enum class Method : int32_t { Wechat, Alipay };

    Singleton<PopupCNPayment> singleton;
    PopupCapability<PopupCNPayment> popup;
    Ref<vt::Text> Title;
    Ref<vt::Text> Price;
    Ref<vt::Text> Description;
    Ref<Image> WechatCheckbox;
    Ref<Image> AlipayCheckbox;
    Ref<Node> WechatObj;
    Ref<Node> AlipayObj;
    Ref<Sprite> CheckboxOn;
    Ref<Sprite> CheckboxOff;
    std::string PaymentErrorMessage;  ///< a text key

    void Assign(std::shared_ptr<StoreProduct> product) override;

    void OnWechat();
    void OnAlipay();
    void OnPay();

    /// The method that a payment would use now: a device that never chose uses WeChat Pay only while it is offered.
    /// Any other stored value is none.
    static std::optional<Method> ChosenMethod();

    /// One message at a time; a later one waits for the player to dismiss the first.
    static Routine ShowMessage(std::string title, std::string message);

    /// Settles a payment that the profile still records as running: the app was closed before its result came back.
    /// The result cannot be asked for again, so nothing is granted for it. With none recorded, nothing happens.
    static Routine PurchaseRecovery();

private:
    void Choose(Method method);
    static void OnResult(std::shared_ptr<StoreProduct> paid, bool isPaid, std::string errorMessage);

    static inline bool showingDebugMessage = false;

    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

}  // namespace vt
