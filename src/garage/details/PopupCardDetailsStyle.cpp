/*
 * Runs the skin and style pages of the car popup: which cosmetics are listed, which one is being
 * viewed, and which action buttons fit it. BindCosmetics fills the tiles, and
 * ViewAssignedCosmetics then searches those tiles for what the car wears, so binding has to come
 * first. The choice is kept in viewingSkin, viewingItem, viewingLivery, viewingSmokeItem and
 * viewingEmojiItem, which UpdateSkins and UpdateStyles read to offer buying, applying or a deal.
 * Names of bought cosmetics are compared with the profile's SeenCustoms to badge the two page
 * tabs.
 */
#include <algorithm>

#include "framework/component/MPBehaviour.h"
#include "framework/localization/Localization.h"
#include "framework/popups/PopupCapability.h"
#include "framework/popups/PopupSystem.h"
#include "framework/settings/GameSettings.h"
#include "framework/settings/UserAdditionalData.h"
#include "game/amounts/UniAmountList.h"
#include "game/controller/Game.h"
#include "game/profile/CarSkinAsignment.h"
#include "game/profile/Card.h"
#include "game/profile/GamePlayer.h"
#include "garage/EmojiData.h"
#include "garage/PaginationHelper.h"
#include "garage/PaginationPageUI.h"
#include "garage/details/PopupCardDetails.h"
#include "garage/tiles/EmojiItemUI.h"
#include "garage/tiles/SkinItemUI.h"
#include "garage/tiles/SmokeItemUI.h"
#include "livery/LiverySetup.h"
#include "livery/gallery/LiverySkinItem.h"
#include "livery/gallery/PopupScreenshot.h"
#include "lobby/NamePlate.h"
#include "lobby/toolkit/ToastSystem.h"
#include "lobby/toolkit/swiper/HSnapSwiping.h"
#include "platform/core/reflect/Enum.h"
#include "platform/scene/Node.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "shop/SkinData.h"
#include "shop/SmokeData.h"
#include "shop/page/ShopUI.h"

namespace vt {
namespace {

using EKey = Localization::EKey;
using DetailPage = PopupCardDetails::DetailPage;

}  // namespace

// Expands the price by the card's type. The costs shown by UpdateSkins and UpdateStyles and the
// payments made when buying both pass through here, so the two amounts agree.
UniAmountList PopupCardDetails::PriceFor(const UniAmountList& price, const Card& card) {
    return price.GetExapndedByType(card.GetCardType());
}

std::vector<std::shared_ptr<SkinData>> PopupCardDetails::SkinsOf(MetaGame::ECard car) {
    std::vector<std::shared_ptr<SkinData>> skins;
    for (const std::shared_ptr<SkinData>& skin : Game::settings().Skins()) {
        if (skin->ForCar == car && !skin->Livery) {
            skins.push_back(skin);
        }
    }
    // Higher tiers come first, and names decide within a tier. With Z in a higher tier than B and
    // A, the finished list reads stock, Z, A, B.
    std::ranges::stable_sort(skins, [](const std::shared_ptr<SkinData>& a, const std::shared_ptr<SkinData>& b) {
        return a->Tier != b->Tier ? a->Tier > b->Tier : a->SkinName < b->SkinName;
    });

    // The stock look is made up here instead of being read from the settings, and goes in after
    // the sort so that it stays first. Its name is the car's enum name, the same one
    // ViewAssignedCosmetics falls back to, which lets the two match.
    auto stock = std::make_shared<SkinData>();
    stock->ForCar = car;
    stock->SkinName = std::string(EnumName(car));
    skins.insert(skins.begin(), stock);
    return skins;
}

// Skins depend on the card's car, while smokes and emojis are the same for each car. The naming
// loops read what a tile is assigned, so they have to follow the assignments.
void PopupCardDetails::BindCosmetics(const Card& card) {
    NormalSkins->Assign(SkinsOf(card.type));
    AssignSubArray(Game::settings().Smokes(), smokeItems);
    AssignSubArray(Game::settings().emojis, emojiItems);

    // Each tile is named for what it shows, so that it can be found among its like.
    for (const Ref<SmokeItemUI>& item : smokeItems) {
        item->GetNode().SetName("Smoke" + item->AssignedTo()->SmokeName);
    }
    for (const Ref<EmojiItemUI>& item : emojiItems) {
        item->GetNode().SetName("Emoji" + item->AssignedTo()->EmojiName);
    }
}

// Collects names of owned cosmetics that have a price; free ones are left out, so they cannot
// raise a badge. The Style page yields smokes followed by emojis, and any page other than Skin and
// Style yields an empty list, as does a missing profile.
std::vector<std::string> PopupCardDetails::BoughtCosmetics(const Card& card, DetailPage page) {
    std::vector<std::string> names;
    if (!Game::gamePlayer) {
        return names;
    }
    if (page == DetailPage::Skin) {
        for (const std::shared_ptr<SkinData>& skin : SkinsOf(card.type)) {
            if (skin->HasPrice() && Game::gamePlayer->OwnsSkin(skin.get())) {
                names.push_back(skin->SkinName);
            }
        }
    } else if (page == DetailPage::Style) {
        for (const std::shared_ptr<SmokeData>& smoke : Game::settings().Smokes()) {
            if (smoke->HasPrice() && smoke->IsOwnedBy(*Game::gamePlayer)) {
                names.push_back(smoke->SmokeName);
            }
        }
        for (const std::shared_ptr<EmojiData>& emoji : Game::settings().emojis) {
            if (emoji->HasPrice() && EmojiItemUI::IsOwned(*emoji)) {
                names.push_back(emoji->EmojiName);
            }
        }
    }
    return names;
}

// First records the opened page's purchases as seen, then works out the badges of both tabs from
// the updated list. With one new skin and one new smoke, opening Skin clears that tab's badge and
// leaves the one on Style. Another page marks nothing and just refreshes the badges. A car that is
// not owned changes nothing.
void PopupCardDetails::ShowUnseenCosmetics(DetailPage page) {
    const std::shared_ptr<Card> card = AssignedTo();
    if (!card || !Game::gamePlayer || !IsOwnedCar) {
        return;
    }
    std::vector<std::string>& seen = Game::gamePlayer->SeenCustoms;
    if (page == DetailPage::Skin || page == DetailPage::Style) {
        for (std::string& name : BoughtCosmetics(*card, page)) {
            // Skins, smokes and emojis share this one list of names, and the search keeps a name
            // from being added twice.
            if (std::ranges::find(seen, name) == seen.end()) {
                seen.push_back(std::move(name));
            }
        }
    }

    for (const DetailPage tab : {DetailPage::Skin, DetailPage::Style}) {
        const std::vector<std::string> bought = BoughtCosmetics(*card, tab);
        const bool unseen = std::ranges::any_of(
            bought, [&](const std::string& name) { return std::ranges::find(seen, name) == seen.end(); });
        // The enum value doubles as the tab's position, so the order of DetailPage has to match
        // that of Pages and items. A tile is reassigned only if its badge really changes.
        const auto index = static_cast<size_t>(tab);
        if (index < PageHelper->Pages.size() && index < PageHelper->items.size() &&
            PageHelper->Pages[index].Badged != unseen) {
            PageHelper->Pages[index].Badged = unseen;
            PageHelper->items[index]->Assign(PageHelper->Pages[index]);
        }
    }
}

// Points the viewing state at what the car wears. The skin is settled first, since the tile search
// below compares against viewingSkin; an empty or unknown skin name falls back to the stock look.
void PopupCardDetails::ViewAssignedCosmetics(const Card& card) {
    const std::shared_ptr<UserAdditionalData> cosmetics = card.GetAdditionalData();
    const bool knownSkin = !cosmetics->skin.empty() && Game::settings().GetSkin(cosmetics->skin) != nullptr;
    SetViewingSkin(knownSkin ? cosmetics->skin : std::string(EnumName(card.type)));

    // A livery's id names it in the assignment; the markers stay those of the skin under it.
    if (Game::gamePlayer) {
        if (const std::shared_ptr<CarSkinAsignment> assigned = Game::gamePlayer->GetSkinAssignment(card.type);
            assigned && !assigned->skin.empty()) {
            // Written directly, because going through SetViewingSkin would look the id up as a
            // skin name and switch the plate and limited markers off.
            viewingSkin = assigned->skin;
        }
    }
    // The last match wins: a skin, or one of the liveries listed under a skin.
    for (const Ref<SkinItemUI>& item : NormalSkins->Items()) {
        if (!item->IsAssigned()) {
            continue;
        }
        if (item->GetSkinData()->SkinName == viewingSkin) {
            SetViewingItem(item, {});
        }
        if (item->GetSkinData()->BundledLiverySkin.empty()) {
            continue;
        }
        // Liveries are matched by their numeric ID written as text, the form in which
        // TakeOverLivery stores them in the assignment.
        for (const Ref<LiverySkinItem>& livery : item->Liveries) {
            if (livery->IsAssigned() && std::to_string(livery->AssignedTo()->ID) == viewingSkin) {
                SetViewingItem({}, livery);
            }
        }
    }

    const std::vector<std::shared_ptr<SmokeData>> smokes = Game::settings().Smokes();
    // A car without a smoke of its own gets the first one in the settings. With no smokes
    // configured the name stays empty.
    std::string smoke = smokes.empty() ? std::string() : smokes.front()->SmokeName;
    if (!cosmetics->smoke.empty()) {
        smoke = cosmetics->smoke;
    }
    // OnApply and ApplyToAll look at the emoji before the smoke, so an emoji left over from
    // earlier would be applied in place of the smoke selected here.
    viewingEmojiItem = {};
    for (const Ref<SmokeItemUI>& item : smokeItems) {
        if (item->IsAssigned() && item->AssignedTo()->SmokeName == smoke) {
            viewingSmokeItem = item;
        }
    }
}

// Opens the popup for the skin's car, then selects the matching tile as if it had been tapped. The
// search has to wait until the popup is showing that car, because the tiles hold the skins of the
// current card. If no tile has the name, the popup stays open with its own selection.
void PopupCardDetails::ShowSkin(const SkinData& skin) {
    if (!Game::gamePlayer) {
        return;
    }
    ShowPopup<PopupCardDetails>(Game::gamePlayer->GetOwnedOrNewCard(skin.ForCar));
    Singleton<PopupCardDetails>::DoIfNotNull([&](PopupCardDetails& details) {
        details.DetailSkin();
        const auto& items = details.NormalSkins->Items();
        const auto found = std::ranges::find_if(items, [&](const Ref<SkinItemUI>& item) {
            return item->IsAssigned() && item->GetSkinData()->SkinName == skin.SkinName;
        });
        if (found != items.end()) {
            (*found)->OnSelect();
        }
    });
}

void PopupCardDetails::SetViewingSkin(std::string skin) {
    viewingSkin = std::move(skin);
    const std::shared_ptr<SkinData> found = Game::settings().GetSkin(viewingSkin);
    // The name is compared as well, so a lookup that answers with a different skin counts as not
    // found. Both flags are cleared along with the markers, so that neither describes the skin
    // viewed before.
    if (!found || found->SkinName != viewingSkin) {
        PlateGroup->SetActive(false);
        LimitedSkin->SetActive(false);
        showingPlate = false;
        showingLimited = false;
        return;
    }

    showingLimited = found->Exclusive;
    showingPlate = !found->BundledPlate.empty();
    // The two flags record what the skin has, whatever page is open; the markers themselves appear
    // only on the Skin and Style pages.
    const bool dressing = currentPage == DetailPage::Skin || currentPage == DetailPage::Style;
    PlateGroup->SetActive(dressing && showingPlate);
    LimitedSkin->SetActive(dressing && showingLimited);
    // A plate of the same design that is already there is kept.
    if (showingPlate && PlateParent) {
        NamePlate::SpawnInto(this, *Singleton<Game>::Instance(), PlateParent,
                             {.plateName = found->BundledPlate, .onlyWhenVisible = true, .wordFilter = true});
    }
}

// Goes back from a skin or style that was merely being viewed to what the car is wearing. Nothing
// in the profile changes.
void PopupCardDetails::ResetSkin() {
    if (!IsAssigned() || !Game::gamePlayer) {
        return;
    }
    ViewAssignedCosmetics(*AssignedTo());
}

void PopupCardDetails::SetViewingStyleItem(Ref<SmokeItemUI> smoke, Ref<EmojiItemUI> emoji) {
    viewingSmokeItem = smoke;
    viewingEmojiItem = emoji;
}

// The two are alternatives: callers pass an empty reference for the one not chosen, which clears
// any earlier choice. If both were kept, ViewedSkinData would prefer the livery.
void PopupCardDetails::SetViewingItem(Ref<SkinItemUI> skin, Ref<LiverySkinItem> livery) {
    viewingItem = skin;
    viewingLivery = livery;
}

// A viewed livery takes precedence over a skin tile. The result is null when neither is assigned,
// so callers have to check it.
std::shared_ptr<SkinData> PopupCardDetails::ViewedSkinData() const {
    if (viewingLivery && viewingLivery->IsAssigned()) {
        return viewingLivery->GetSkinData();
    }
    if (viewingItem && viewingItem->IsAssigned()) {
        return viewingItem->GetSkinData();
    }
    return nullptr;
}

void PopupCardDetails::UpdateItems() {
    for (const Ref<SkinItemUI>& item : NormalSkins->Items()) {
        item->ReAssign();
    }
    for (const Ref<SmokeItemUI>& item : smokeItems) {
        item->ReAssign();
    }
    for (const Ref<EmojiItemUI>& item : emojiItems) {
        item->ReAssign();
    }
}

void PopupCardDetails::UpdateSkins() {
    ActionGroup->GetNode().SetActive(true);
    // Hiding comes before the checks, so an early return for a missing card, skin or profile
    // leaves no action behind from the previous selection.
    HideActions();
    CostGroup->SetActive(false);
    ButtonScreenshot->SetActive(true);

    const std::shared_ptr<Card> card = AssignedTo();
    const std::shared_ptr<SkinData> viewed = ViewedSkinData();
    if (!card || !viewed || !Game::gamePlayer) {
        return;
    }

    const SkinData& skin = *viewed;
    const bool owned = Game::gamePlayer->OwnsSkin(&skin);
    bool canApply = false;
    bool canBuy = false;
    bool canDeal = false;
    // An owned skin can be applied. One that is not owned leads to a deal if it is exclusive and
    // to a purchase otherwise. A livery that is not owned skips this block and gets none of the
    // three buttons.
    if (!skin.Livery || owned) {
        canApply = true;
        if (!owned) {
            if (skin.Exclusive) {
                // Forgets the destination found for an earlier skin; it is filled again below only
                // if the shop offers this one. If it stays empty, GoToSpecialDeal answers with a
                // toast.
                navigateToDeal.clear();
                canDeal = true;
            } else {
                SetCosts(PriceFor(skin.Price, *card).Items);
                canBuy = true;
            }
            if (const Ref<ShopUI> shop = Singleton<ShopUI>::Instance(); shop && shop->OffersSkin(skin.SkinName)) {
                navigateToDeal = "SHOP";
            }
            canApply = false;
        }
    }

    // The choice is worked out whichever page is open, but its buttons may appear only on the Skin
    // page. Applying to all cars is left to styles, as a skin belongs to one car.
    const bool active = IsPageActive(DetailPage::Skin);
    CostGroup->SetActive(active && canBuy);
    ButtonBuy->SetActive(active && canBuy);
    ButtonCardBuySpecialDeal->SetActive(active && canDeal);
    ButtonApply->SetActive(active && canApply);
    ButtonApplyToAll->SetActive(false);
}

void PopupCardDetails::UpdateStyles() {
    ActionGroup->GetNode().SetActive(true);
    HideActions();
    CostGroup->SetActive(false);

    const std::shared_ptr<Card> card = AssignedTo();
    if (!card) {
        return;
    }

    bool canApply = false;
    bool canBuy = false;
    // Something owned or without a price can be applied at once; otherwise the cost is shown and
    // buying replaces applying. An unowned smoke with an empty price therefore shows Apply, and
    // one with a price shows Buy.
    const auto offer = [&](bool owned, const UniAmountList& price) {
        canApply = true;
        if (!owned && !price.Items.empty()) {
            SetCosts(PriceFor(price, *card).Items);
            canBuy = true;
            canApply = false;
        }
    };
    if (viewingSmokeItem && viewingSmokeItem->IsAssigned()) {
        const SmokeData& smoke = *viewingSmokeItem->AssignedTo();
        offer(Game::gamePlayer && smoke.IsOwnedBy(*Game::gamePlayer), smoke.Price);
    } else if (viewingEmojiItem && viewingEmojiItem->IsAssigned()) {
        const EmojiData& emoji = *viewingEmojiItem->AssignedTo();
        offer(EmojiItemUI::IsOwned(emoji), emoji.Price);
    }

    const bool active = IsPageActive(DetailPage::Style);
    CostGroup->SetActive(active && canBuy);
    ButtonBuy->SetActive(active && canBuy);
    ButtonCardBuySpecialDeal->SetActive(false);
    ButtonApply->SetActive(active && canApply);
    ButtonApplyToAll->SetActive(active && canApply);
}

// Card and skin are fetched before the popups are hidden. The shared pointers keep both alive for
// the screenshot popup, which is also given the card to reopen to.
void PopupCardDetails::OnScreenshot() {
    const std::shared_ptr<Card> card = OwnedCardOrToast();
    const std::shared_ptr<SkinData> skin = ViewedSkinData();
    if (!card || !skin) {
        return;
    }
    PopupSystem::HideAll();
    Singleton<PopupScreenshot>::DoIfNotNull([&](PopupScreenshot& photo) {
        photo.ReopenTo = card;
        photo.Assign(skin);
        photo.popup.Show();
    });
}

// The stored text only tells whether there is somewhere to go; the page opened is the shop in each
// case. UpdateSkins sets it while a skin is being viewed.
void PopupCardDetails::GoToSpecialDeal() {
    if (navigateToDeal.empty()) {
        ToastSystem::Show(EKey::LIMITEDDEALNOTAVAILABLE);
        return;
    }
    PopupSystem::HideAll();
    HSnapSwiping::DoOnMain([](HSnapSwiping& pages) { pages.ScrollTo("ShopPage"); });
}

}  // namespace vt
