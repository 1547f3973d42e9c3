/*
 * Carries a WeChat Pay or Alipay payment from the choice of method to its result. Assign binds a
 * product and draws the popup; Choose stores the method and binds the same product again to redraw
 * it. OnPay closes the popups, marks the payment as running in both Game::iap and the profile, and
 * calls CloudKit. OnResult takes both marks away, then either passes the product to
 * ProcessPurchase or shows the error. PurchaseRecovery deals with a profile mark that no result
 * has cleared.
 */
#include "shop/payment/PopupCNPayment.h"

#include "framework/localization/Localization.h"
#include "framework/popups/PopupSystem.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/controller/Game.h"
#include "game/localdata/LowImportantData.h"
#include "game/profile/GamePlayer.h"
#include "online/CloudKit.h"
#include "platform/core/log/Console.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "shop/purchases/IAPImplementation.h"

namespace vt {

VT_ENUM(PopupCNPayment::Method, Wechat, Alipay);
VT_CLASS(PopupCNPayment, MPBehaviour, singleton, popup, Title, Price, Description, WechatCheckbox, AlipayCheckbox,
         WechatObj, AlipayObj, CheckboxOn, CheckboxOff, PaymentErrorMessage);
VT_METHODS(PopupCNPayment, OnWechat, OnAlipay, OnPay);

namespace {

// The names by which the payment report knows the methods.
constexpr const char* kWechatName = "微信";
constexpr const char* kAlipayName = "支付宝";

// The integer division drops any fraction: 30.5 is 30,500,000 millionths and gives 30. A product
// without metadata gives 0.
int32_t WholePrice(const StoreProduct& product) {
    constexpr int64_t kMillionthsPerUnit = 1'000'000;
    return static_cast<int32_t>(product.metadata ? product.metadata->price.Millionths() / kMillionthsPerUnit : 0);
}

/// Kept on the device at once, so that a payment whose result never arrives is known at the next start.
void RecordRunningPayment(const StoreProduct& paid) {
    // Needs a loaded profile, since the pointer is not checked here.
    GamePlayer& player = *Game::gamePlayer;
    player.DDealCurrentID = paid.id;
    player.Save();
}

}  // namespace

// Stored 0 means both "never chose" and "chose WeChat", because Choose saves the enum's own
// number. With WechatPayment off, a device holding 0 therefore pays by Alipay; a device holding 1
// pays by Alipay either way, and one holding 2 has no method.
std::optional<PopupCNPayment::Method> PopupCNPayment::ChosenMethod() {
    switch (Game::lowImportantData->CNPaymentMethod) {
        case 0:
            // A device that never chose would otherwise pay by a method that the popup does not show.
            return Game::settings().WechatPayment ? Method::Wechat : Method::Alipay;
        case 1:
            return Method::Alipay;
        default:
            return std::nullopt;
    }
}

void PopupCNPayment::Assign(std::shared_ptr<StoreProduct> product) {
    MPBehaviourOf::Assign(product);

    WechatObj->SetActive(Game::settings().WechatPayment);
    // An unknown stored method leaves both checkboxes with the sprites they had.
    if (const auto method = ChosenMethod()) {
        WechatCheckbox->SetSprite(*method == Method::Wechat ? CheckboxOn : CheckboxOff);
        AlipayCheckbox->SetSprite(*method == Method::Alipay ? CheckboxOn : CheckboxOff);
    }

    // A null product is allowed and empties the price and description.
    SetText(Price, product ? GetLocalizedPriceString(*product) : "");
    SetText(Description, product && product->metadata ? product->metadata->title : "");
}

void PopupCNPayment::OnWechat() {
    Choose(Method::Wechat);
}

void PopupCNPayment::OnAlipay() {
    Choose(Method::Alipay);
}

void PopupCNPayment::Choose(Method method) {
    LowImportantData& local = *Game::lowImportantData;
    local.CNPaymentMethod = static_cast<int32_t>(method);
    local.Save();
    Assign(AssignedTo());
}

void PopupCNPayment::OnPay() {
    // The product is taken now: another purchase may bind the popup again before this one's result arrives.
    const std::shared_ptr<StoreProduct> paid = AssignedTo();
    // Read before the popups are hidden and passed on by value, because the static OnResult has no
    // popup to read it from.
    const std::string errorMessage = Game::localization->Get(PaymentErrorMessage);
    PopupSystem::HideAll();

    const auto method = ChosenMethod();
    // The popups are already hidden here, so a missing method, product or service ends in a closed
    // popup with nothing charged and nothing marked as running.
    if (!Game::iap || !method || !paid || !CloudKit::Instance) {
        return;
    }

    IAPImplementation::LastPaymentMethod = *method == Method::Wechat ? kWechatName : kAlipayName;
    // Both marks must be in place before CloudKit is called, since OnResult is what clears them.
    // Set afterwards, they could outlive a result that came back during the call.
    Game::iap->SetPurchaseInProgress(true);
    RecordRunningPayment(*paid);

    const std::string body = paid->metadata ? paid->metadata->title : "";
    // Captures copies and not the popup, so the result can be handled whatever the popup shows by
    // then.
    auto onResult = [paid, errorMessage](bool isPaid) { OnResult(paid, isPaid, errorMessage); };
    if (*method == Method::Wechat) {
        CloudKit::Instance->WeixinPay(WholePrice(*paid), body, Game::gamePlayer->CloudKitID, std::move(onResult));
    } else {
        CloudKit::Instance->AlipayPay(WholePrice(*paid), body, Game::gamePlayer->CloudKitID, std::move(onResult));
    }
}

void PopupCNPayment::OnResult(std::shared_ptr<StoreProduct> paid, bool isPaid, std::string errorMessage) {
    // The marks are cleared for success and failure alike, before anything is granted or shown;
    // otherwise IAPProcessing would go on blocking new purchases.
    if (Game::iap) {
        Game::iap->SetPurchaseInProgress(false);
    }
    if (Game::gamePlayer) {
        Game::gamePlayer->ClearPurchaseRecovery();
    }

    if (isPaid) {
        if (Game::iap) {
            Game::iap->ProcessPurchase(*paid);
        }
        return;
    }

    const std::string title = paid->metadata ? paid->metadata->title : "";
    if (CloudKit::Instance) {
        // The message runs as a routine of CloudKit, as this static method has no component of its
        // own to run it on.
        CloudKit::Instance->StartRoutine(ShowMessage(title, errorMessage));
    }
}

Routine PopupCNPayment::PurchaseRecovery() {
    // IAPProcessing also holds until the store is initialized, so a call made before then leaves
    // the record untouched for a later call.
    GamePlayer* player = Game::gamePlayer.get();
    // A payment of this run is still on its way, not interrupted.
    if (!player || player->DDealCurrentID.empty() || (Game::iap && Game::iap->IAPProcessing())) {
        co_return;
    }
    Console::Warning("The payment for {} was still running when the app closed, and is not granted",
                     player->DDealCurrentID);
    player->ClearPurchaseRecovery();
    player->Save();
}

Routine PopupCNPayment::ShowMessage(std::string title, std::string message) {
    // Nothing suspends between the end of this wait and the mark below, so a second waiting
    // message cannot slip in between them.
    co_await Until([] { return !showingDebugMessage; });

    // Also clears the mark when the routine is stopped while the message is up.
    struct Showing {
        Showing() { showingDebugMessage = true; }
        ~Showing() { showingDebugMessage = false; }
        Showing(const Showing&) = delete;
        Showing& operator=(const Showing&) = delete;
    } const showing;
    co_await CloudKit::SystemPopup({.style = CloudKit::AlertStyle::InformationalAlertStyle,
                                    .title = std::move(title),
                                    .text = std::move(message),
                                    .ok = "Ok"});
}

// The constant exists for the call that initializes it. The flag has a constant first value, so it
// is already false when this runs.
const bool PopupCNPayment::forgotten = Engine::RestoreAtEnd(showingDebugMessage);

}  // namespace vt
