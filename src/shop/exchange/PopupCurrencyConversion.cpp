/*
 * Runs the purchase popup for a single exchange and the popup that sends a player short of gems to
 * the shop. `Assign` fills the view and arms the hide action. `OnBuy` then checks that the reward
 * is of use, checks the balance, pays, grants and reports. When gems are lacking it opens
 * `PopupNotEnoughHC`, whose button scrolls to the gem packs.
 */
#include "shop/exchange/PopupCurrencyConversion.h"

#include <utility>

#include "framework/activitylog/CJLHHelper.h"
#include "framework/localization/Localization.h"
#include "framework/popups/PopupSystem.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/amounts/UniAmountUI.h"
#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "game/profile/Card.h"
#include "game/profile/GamePlayer.h"
#include "garage/tiles/CardLabels.h"
#include "lobby/toolkit/ToastSystem.h"
#include "lobby/toolkit/swiper/HSnapSwiping.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/core/text/Format.h"
#include "platform/core/text/Strings.h"
#include "platform/scene/Method.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "shop/SkinData.h"
#include "shop/page/ShopUI.h"

namespace vt {

VT_CLASS(PopupCurrencyConversion, MPBehaviour, singleton, popup, ButtonImage, TitleText, Reward, Cost, DefaultSprite);
VT_METHODS(PopupCurrencyConversion, OnBuy);
VT_CLASS(PopupNotEnoughHC, MPBehaviour, singleton, popup);
VT_METHODS(PopupNotEnoughHC, OnGo);

namespace {

using EKey = Localization::EKey;

// The activity log's letter for an exchange.
constexpr char kExchangeLetter = 's';
constexpr float kJumpAtOnce = -1;

// Letter case is ignored, so a reward id need not match the enum's spelling exactly. A name that
// fits no car gives nullopt.
std::optional<MetaGame::ECard> CarNamed(std::string_view name) {
    const std::string wanted = ToUpper(name);
    for (const MetaGame::ECard car : EnumValues<MetaGame::ECard>()) {
        if (ToUpper(EnumName(car)) == wanted) {
            return car;
        }
    }
    return std::nullopt;
}

void ToastNeedToOwn(MetaGame::ECard car) {
    const Localization& texts = *Game::localization;
    ToastSystem::Show(Format(texts.Get(EKey::NEEDTOOWN), CardLabels::NameText(car)));
}

}  // namespace

void PopupCurrencyConversion::SetButtonImage(Ref<Sprite> sprite) {
    ButtonImage->SetSprite(sprite ? sprite : DefaultSprite);
}

void PopupCurrencyConversion::Assign(Ref<CurrencyExchangeConfig> exchange) {
    // The base keeps the exchange, which `OnBuy` later reads back through `AssignedTo`.
    MPBehaviourOf::Assign(exchange);

    SetText(TitleText, exchange->Reward.ToString());
    Reward->Assign(exchange->Reward);
    Cost->Assign(exchange->Cost);
    // The action is moved out, so `CloseAction` must be set before this call and is empty
    // afterwards. An opener that sets none clears the previous hide action instead of inheriting
    // it.
    popup.HideDelegate = std::exchange(CloseAction, nullptr);
}

// Only skins and blueprints have conditions; a reward of another type passes.
bool PopupCurrencyConversion::IsWanted(const UniAmount& reward) const {
    const GamePlayer& player = *Game::gamePlayer;
    if (reward.type == UniAmount::Type::SKIN) {
        const std::shared_ptr<SkinData> skin = Game::settings().GetSkin(reward.id);
        if (player.OwnsSkin(skin.get())) {
            ToastSystem::Show(EKey::CARSKINOWNED);
            return false;
        }
        // A skin is of use only to a player who owns its car.
        if (!player.GetOwnedCard(skin->ForCar)) {
            ToastNeedToOwn(skin->ForCar);
            return false;
        }
    }

    if (reward.type == UniAmount::Type::BLUEPRINT) {
        const auto car = CarNamed(reward.id);
        // An id that names no car is refused without a toast, as there is no name to show.
        if (!car) {
            return false;
        }
        const std::shared_ptr<Card> card = player.GetOwnedCard(*car);
        if (!card) {
            ToastNeedToOwn(*car);
            return false;
        }
        // A car that needs no more blueprints would gain nothing from the purchase.
        if (!card->NeedBlueprint()) {
            ToastSystem::Show(EKey::MAXEDOUT);
            return false;
        }
    }
    return true;
}

void PopupCurrencyConversion::OnBuy() {
    const Ref<CurrencyExchangeConfig> exchange = AssignedTo();
    if (!exchange || !IsWanted(exchange->Reward)) {
        return;
    }

    const UniAmount& cost = exchange->Cost;
    // Passing false only tests whether the cost can be met. The payment itself is the second
    // `Spend`, made once the popups are hidden.
    if (cost.Spend(false)) {
        PopupSystem::HideAll();
        cost.Spend();
        UniAmount::ExpandAndCollect({exchange->Reward});
        // The action is taken out before it runs, so it cannot fire for a later purchase, and one
        // that it sets itself is kept. It runs after the reward is collected and can rely on the
        // new balance.
        if (const auto bought = std::exchange(BuyAction, nullptr)) {
            bought();
        }
        CJLHHelper::Log(*Game::gamePlayer, kExchangeLetter);
        return;
    }

    // Only a shortage of gems leads to the gem packs; any other cost is answered with a toast.
    if (cost.type == UniAmount::Type::CURRENCY && cost.id == UniIDs::HardCurrency) {
        PopupNotEnoughHC::Open();
        return;
    }
    cost.NotEnoughToast();
}

void PopupNotEnoughHC::Open() {
    // Hiding has to come before `Show`, or this popup would be hidden with the rest.
    PopupSystem::HideAll();
    Singleton<PopupNotEnoughHC>::DoIfNotNull([](PopupNotEnoughHC& view) { view.popup.Show(); });
}

void PopupNotEnoughHC::OnGo() {
    PopupSystem::HideAll();
    // The swiper is brought to the shop page before the shop itself scrolls to its gem packs. Each
    // step is skipped when its target does not exist.
    HSnapSwiping::DoOnMain([](HSnapSwiping& swiper) { swiper.ScrollTo("ShopPage", kJumpAtOnce, false); });
    Singleton<ShopUI>::DoIfNotNull([](ShopUI& shop) { shop.ScrollToHC(); });
}

}  // namespace vt
