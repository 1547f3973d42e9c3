#include "shop/offers/StarterDealUI.h"

#include <algorithm>

#include "car/stats/CarConfig.h"
#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/CountdownUI.h"
#include "framework/utilities/SpriteSet.h"
#include "game/amounts/UniAmountUI.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "garage/details/PopupCardDetails.h"
#include "garage/tiles/OwnedCardItem.h"
#include "lobby/NamePlate.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/Rect.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "shop/SkinData.h"
#include "shop/StarterDealConfig.h"
#include "shop/purchases/IAPImplementation.h"

namespace vt {
namespace {

using enum Localization::EKey;

std::string Named(std::string_view prefix, std::string_view name) {
    return Game::localization->Get(std::string(prefix) + std::string(name));
}

}  // namespace

VT_CLASS(StarterDealUI, MPBehaviour, CountDown, PriceText, CardItem, CarName, RankIcon, SkinIcon, OtherRewards,
         ProecessingObject, PlateParent, CarDesc, SkinDesc, PlateDesc, OtherDescs, OtherDescIcons);
VT_METHODS(StarterDealUI, OnClick, OnViewSkin);

void StarterDealUI::Assign(Ref<StarterDealConfig> config) {
    MPBehaviourOf::Assign(config);
    if (!config || !Game::gamePlayer) {
        return;
    }

    ShowPrice(*config);
    CountDown->Assign(DateTime::FromBinary(Game::gamePlayer->StartDealExpire), Ref<MPBehaviour>(*this));
    ShowCar(*config);
    if (Game::cardArt) {
        SkinIcon->SetSprite(Game::cardArt->Get(config->SkinReward.id));
    }
    ShowExtras(*config);
    ShowPlate(*config);
}

void StarterDealUI::ShowPrice(const StarterDealConfig& config) const {
    if (!Game::iap) {
        SetActiveIfNeeded(ProecessingObject, false);
        return;
    }
    const IAPImplementation::Product product = Game::iap->GetProduct(config.IAP);
    SetText(PriceText, product ? GetLocalizedPriceString(*product) : "-");
    SetActiveIfNeeded(ProecessingObject, !product || Game::iap->IAPProcessing());
}

void StarterDealUI::ShowCar(const StarterDealConfig& config) const {
    const Ref<CarConfig> car = CarConfig::GetCardSafe(config.Car);
    CardItem->Assign(Game::gamePlayer->GetOwnedOrNewCard(car->EType));
    if (CarName && CardItem->NameText) {
        SetText(CarName, CardItem->NameText->GetText());
    }
    if (RankIcon && CardItem->Rank) {
        RankIcon->SetSprite(CardItem->Rank->GetSprite());
    }

    const std::string carName = Named("Car_", EnumName(car->EType));
    std::string rankWord = TextOf(TYPE_RARITY);
    std::erase(rankWord, ':');
    SetText(CarDesc, Format(TextOf(STARTERDEALCARDESC), rankWord, Named("Rarity_", EnumName(car->BaseRank)),
                            Named("Type_", EnumName(car->Type)), carName));
    SetText(SkinDesc, Format(TextOf(SKINNAME), carName));
}

void StarterDealUI::ShowPlate(const StarterDealConfig& config) {
    const std::shared_ptr<SkinData> skin = Game::settings().GetSkin(config.SkinReward.id);
    Node& row = *PlateDesc->GetNode().Parent();
    if (!skin || skin->BundledPlate.empty()) {
        row.SetActive(false);
        if (plate) {
            Destroy(plate->GetNode());
            plate = {};
        }
        return;
    }

    NamePlate::SpawnInto(Ref<Component>(*this), *this, Ref<Node>(PlateParent->GetNode()),
                         {.plateName = skin->BundledPlate, .onlyWhenVisible = true, .wordFilter = true});
    SetText(PlateDesc, Format(TextOf(UNI_PLATE), Named("PLATE_", skin->BundledPlate)));
    row.SetActive(true);
}

void StarterDealUI::ShowExtras(const StarterDealConfig& config) const {
    const std::vector<UniAmount>& extras = config.OtherRewards.Items;
    for (size_t i = 0; i < OtherRewards.size(); ++i) {
        const bool shown = i < extras.size();
        OtherRewards[i]->GetNode().SetActive(shown);
        if (shown) {
            OtherRewards[i]->Assign(extras[i]);
        }
    }
    for (size_t i = 0; i < OtherDescs.size(); ++i) {
        const bool shown = i < extras.size();
        SetActiveIfNeeded(OtherDescs[i]->GetNode().Parent(), shown);
        if (!shown) {
            continue;
        }
        SetText(OtherDescs[i], extras[i].ToString());
        if (i < OtherDescIcons.size() && i < OtherRewards.size() && OtherRewards[i]->Icon) {
            OtherDescIcons[i]->SetSprite(OtherRewards[i]->Icon->GetSprite());
        }
    }
}

void StarterDealUI::OnClick() {
    const Ref<StarterDealConfig> config = AssignedTo();
    if (!config || !Game::iap || Game::iap->IAPProcessing()) {
        return;
    }
    const IAPImplementation::Product product = Game::iap->GetProduct(config->IAP);
    if (!product) {
        return;
    }
    Game::iap->StartPurchase(product, config->IAP);
    ReAssign();
    NotifyChange(Game::gamePlayer);
}

void StarterDealUI::OnViewSkin() {
    const Ref<StarterDealConfig> config = AssignedTo();
    // The skin may have left the settings since the deal was written.
    const std::shared_ptr<SkinData> skin = config ? Game::settings().GetSkin(config->SkinReward.id) : nullptr;
    if (!skin || !Game::gamePlayer) {
        return;
    }
    PopupCardDetails::ShowSkin(*skin);
}

}  // namespace vt
