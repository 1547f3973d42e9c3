/*
 * Changes the profile when the player buys or applies a cosmetic in the car popup. OnBuy passes
 * the viewed choice to BuySkin or BuyStyle, and BuySkin hands a name that matches no skin on to
 * TakeOverLivery as a livery id. Purchases pay first, then add the item to the profile and put it
 * on the car. OnApply and ApplyToAll only change what cars wear. Refreshing the popup comes after
 * the profile is written, because the popup is rebuilt from it.
 */
#include <algorithm>
#include <string>

#include "framework/component/MPBehaviour.h"
#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "game/amounts/UniAmountList.h"
#include "game/controller/Game.h"
#include "game/profile/Card.h"
#include "game/profile/GamePlayer.h"
#include "garage/EmojiData.h"
#include "garage/details/PopupCardDetails.h"
#include "garage/tiles/CardLabels.h"
#include "garage/tiles/EmojiItemUI.h"
#include "garage/tiles/SkinItemUI.h"
#include "garage/tiles/SmokeItemUI.h"
#include "livery/LiveryConfig.h"
#include "livery/LiveryDataOperation.h"
#include "livery/LiverySetup.h"
#include "livery/gallery/LiverySkinItem.h"
#include "lobby/toolkit/ToastSystem.h"
#include "platform/core/reflect/Enum.h"
#include "platform/core/text/Format.h"
#include "shop/SkinData.h"
#include "shop/SmokeData.h"

// Buying and applying what the skin and style pages show.

namespace vt {
namespace {

using EKey = Localization::EKey;
using DetailPage = PopupCardDetails::DetailPage;

}  // namespace

// The call with false only asks whether the price can be met, and a refusal shows a toast and
// takes nothing. The second call does the spending. Callers must grant the item only when this
// returns true.
bool PopupCardDetails::Pay(const UniAmountList& price) {
    if (!price.Spend(false)) {
        price.NotEnoughToast();
        return false;
    }
    price.Spend();
    return true;
}

// The profile is checked here because BuySkin, TakeOverLivery and BuyStyle dereference it without
// asking again.
void PopupCardDetails::OnBuy() {
    if (!Game::gamePlayer) {
        return;
    }
    const std::shared_ptr<Card> card = OwnedCardOrToast();
    if (!card) {
        return;
    }

    // The && operators bind tighter than the conditional, so BuySkin needs an assigned skin tile
    // and the Skin page together. In any other case BuyStyle runs if the Style page is open, and
    // nothing is bought elsewhere.
    const bool bought = viewingItem && viewingItem->IsAssigned() && currentPage == DetailPage::Skin
                            ? BuySkin(card)
                            : currentPage == DetailPage::Style && BuyStyle(card);
    if (bought) {
        AfterCosmeticChange();
    }
}

bool PopupCardDetails::BuySkin(const std::shared_ptr<Card>& card) {
    GamePlayer& player = *Game::gamePlayer;
    const std::shared_ptr<SkinData> skin = Game::settings().GetSkin(viewingSkin);
    // viewingSkin may hold a livery's id instead of a skin name. The exact comparison sends such
    // ids to TakeOverLivery, even if the lookup returned some other skin.
    if (!skin || skin->SkinName != viewingSkin) {
        return TakeOverLivery(card);
    }
    if (skin->Livery) {
        return false;
    }

    // The price is paid as it is shown: for the car's class.
    if (!Pay(PriceFor(skin->Price, *card))) {
        return false;
    }
    // The list holds names, and the search avoids a second entry for a skin that is already there.
    if (std::ranges::find(player.Skins, skin->SkinName) == player.Skins.end()) {
        player.Skins.push_back(skin->SkinName);
    }
    if (!skin->BundledPlate.empty()) {
        player.AddPlateToUnlock(skin->BundledPlate);
    }
    player.SetSkin(skin->ForCar, skin->SkinName);
    UpdatePages(false, DetailPage::None);
    return true;
}

// Adds another player's livery to this profile without charging a price. It returns false for an
// unknown id, for a livery already owned and when the slots are full.
bool PopupCardDetails::TakeOverLivery(const std::shared_ptr<Card>& card) {
    GamePlayer& player = *Game::gamePlayer;
    const std::shared_ptr<LiverySetup> livery = LiverySetup::Get(viewingSkin, false);
    if (!livery || player.OwnLivery(livery->ID)) {
        return false;
    }
    // Slots are counted for each painted skin. With SkinSlots at 3, a third livery on the same
    // skin is accepted and a fourth gets the toast. The test stands before the first change to the
    // profile.
    if (LiveryDataOperation::GetLiveryCountWithTheSpecifiedName(Game::gamePlayer, livery->skin) >=
        Game::settings().LiveryConfig->SkinSlots) {
        ToastSystem::Show(Format(Game::localization->Get(EKey::LIVERYNOEMPTYSLOT), CardLabels::NameText(card->type)));
        return false;
    }
    // The community's livery comes with the skin that it paints.
    if (std::ranges::find(player.Skins, livery->skin) == player.Skins.end()) {
        player.Skins.push_back(livery->skin);
    }
    // Kept in the profile, and not in the loaded list alone, which the next reload would drop it from.
    if (!LiveryDataOperation::AddOrSaveLivery(Game::gamePlayer, livery, true, true)) {
        return false;
    }
    player.SetSkin(card->type, std::to_string(livery->ID));
    return true;
}

// A viewed smoke is considered before an emoji, in the same order as in UpdateStyles, so the item
// paid for is the one whose cost was shown. A new purchase is put on the car straight away.
bool PopupCardDetails::BuyStyle(const std::shared_ptr<Card>& card) {
    GamePlayer& player = *Game::gamePlayer;
    if (viewingSmokeItem && viewingSmokeItem->IsAssigned()) {
        const SmokeData& smoke = *viewingSmokeItem->AssignedTo();
        if (!Pay(PriceFor(smoke.Price, *card))) {
            return false;
        }
        player.Smokes.push_back(smoke.SmokeName);
        player.SetSmoke(card->type, smoke.SmokeName);
    } else if (viewingEmojiItem && viewingEmojiItem->IsAssigned()) {
        const EmojiData& emoji = *viewingEmojiItem->AssignedTo();
        if (!Pay(PriceFor(emoji.Price, *card))) {
            return false;
        }
        player.Emojis.push_back(emoji.EmojiName);
        player.SetEmoji(card->type, emoji.EmojiName);
    } else {
        return false;
    }
    UpdatePages(false, DetailPage::None);
    return true;
}

// Reassigning reads the profile again, so call this only after the purchase or the new style has
// been stored there.
void PopupCardDetails::AfterCosmeticChange() {
    ReAssign();
    NotifyChange(Game::gamePlayer);
}

void PopupCardDetails::OnApply() {
    const std::shared_ptr<Card> card = OwnedCardOrToast();
    if (!card) {
        return;
    }
    GamePlayer& player = *Game::gamePlayer;

    if (currentPage == DetailPage::Style) {
        EKey toast = EKey::CARSMOKEAPPLIED;
        // SetViewingStyleItem can hold both kinds; if both are assigned, the emoji is the one
        // applied.
        if (viewingEmojiItem && viewingEmojiItem->IsAssigned()) {
            player.SetEmoji(card->type, viewingEmojiItem->AssignedTo()->EmojiName);
            toast = EKey::CAREMOJIAPPLIED;
        } else if (viewingSmokeItem && viewingSmokeItem->IsAssigned()) {
            player.SetSmoke(card->type, viewingSmokeItem->AssignedTo()->SmokeName);
        } else {
            return;
        }
        UpdatePages(false, DetailPage::None);
        ToastSystem::Show(toast);
        AfterCosmeticChange();
        return;
    }

    // This covers a plain skin and a livery alike. Ownership is tested again here, and the skin
    // goes to the car it was made for, taken from the skin itself.
    const std::shared_ptr<SkinData> skin = ViewedSkinData();
    if (!skin || !player.OwnsSkin(skin.get())) {
        return;
    }
    player.SetSkin(skin->ForCar, skin->SkinName);
    NotifyChange(Game::gamePlayer);
    ToastSystem::Show(EKey::CARSKINAPPLIED);
    ReAssign();
}

// Puts the viewed emoji or smoke on each card in the profile, not just the one shown. The page
// update, toast and refresh follow the loop, so they happen once however many cars there are.
void PopupCardDetails::ApplyToAll() {
    const std::shared_ptr<Card> card = OwnedCardOrToast();
    if (!card || currentPage != DetailPage::Style) {
        return;
    }
    GamePlayer& player = *Game::gamePlayer;

    EKey toast = EKey::CARSMOKEAPPLIEDTOALL;
    if (viewingEmojiItem && viewingEmojiItem->IsAssigned()) {
        for (const std::shared_ptr<Card>& each : player.Cards) {
            player.SetEmoji(each->type, viewingEmojiItem->AssignedTo()->EmojiName);
        }
        toast = EKey::CAREMOJIAPPLIEDTOALL;
    } else if (viewingSmokeItem && viewingSmokeItem->IsAssigned()) {
        for (const std::shared_ptr<Card>& each : player.Cards) {
            player.SetSmoke(each->type, viewingSmokeItem->AssignedTo()->SmokeName);
        }
    } else {
        return;
    }
    UpdatePages(false, DetailPage::None);
    ToastSystem::Show(toast);
    AfterCosmeticChange();
}

}  // namespace vt
