/*
 * Draws a car that the player owns and leads from its tile to the details popup. Assign refreshes
 * the whole tile from the card and, when something is affordable, starts a routine that bounces
 * the arrow until the icon is hidden. The same class also serves as an empty favourite slot:
 * BindFavoriteText stores the car type, and OnFavoriteToast later uses it to advise the player.
 * The arrow's resting place is taken on waking, and each jump is measured from it.
 */
#include "garage/tiles/OwnedCardItem.h"

#include <optional>

#include "framework/component/MPBehaviour.h"
#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "framework/settings/MetaGame.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/SpriteSet.h"
#include "framework/utilities/WatchedTask.h"
#include "game/controller/Game.h"
#include "game/profile/Card.h"
#include "game/profile/FavoriteCars.h"
#include "game/profile/GamePlayer.h"
#include "garage/deck/DeckUI.h"
#include "garage/details/PopupCardDetails.h"
#include "garage/parts/views/PartSlotsGroup.h"
#include "garage/tiles/CardLabels.h"
#include "livery/LiveryConfig.h"
#include "lobby/toolkit/ToastSystem.h"
#include "platform/core/math/Curve.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Method.h"
#include "platform/scene/Time.h"
#include "platform/ui/Rect.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace vt {
namespace {

using EKey = Localization::EKey;

/// The name, among Game::upgradeArrows, of the best thing that the player can afford for the car.
std::optional<std::string_view> AffordableUpgrade(const Card& card) {
    // The order is the priority: a car that can both rank up and gain a level shows the RankUp
    // arrow.
    if (card.CanRankup()) {
        return "RankUp";
    }
    if (card.CanBuyUpgrade()) {
        return "Upgrade";
    }
    return card.IsUpgradable() ? std::optional("Level") : std::nullopt;
}

}  // namespace

VT_CLASS(OwnedCardItem, MPBehaviour, Icon, LevelText, Frame, NameText, Rank, CarTypeIcon, Decoration, UpgradeIcon,
         PartSlotsGroup, Favorite, FavoriteText, VanityBadge);
VT_METHODS(OwnedCardItem, OnFavoriteToast, OnSelect, OnSelectPart);

// Answers false while the player or the favourites are not there yet.
bool OwnedCardItem::IsFavorite(const Card& card) {
    return Game::gamePlayer && Game::gamePlayer->Favorites && Game::gamePlayer->Favorites->IsFavorited(card.type);
}

void OwnedCardItem::OnWake() {
    MPBehaviour::OnWake();
    if (UpgradeIcon) {
        // Read before any bounce moves the arrow; taken in mid-jump, it would make the arrow's
        // rest position drift.
        origUpgradeIconPos = UpgradeIcon->GetRect().AnchoredPosition();
    }
}

void OwnedCardItem::Assign(std::shared_ptr<Card> card) {
    MPBehaviourOf::Assign(card);

    CardLabels::ShowType(CarTypeIcon, card->type);
    CardLabels::ShowRank(Rank, Game::rarityIcons, card->rank);
    CardLabels::ShowRank(Frame, Game::rarityBGs, card->rank);
    CardLabels::ShowRank(Decoration, Game::rarityDecorations, card->rank);
    LiveryConfig::ApplyLivery(Icon, kPicturePixels, card->type, card->GetLook().get(), true, plainIcon);
    SetText(LevelText, CardLabels::LevelText(card->level));
    SetActiveIfNeeded(Favorite, IsFavorite(*card));
    SetActiveIfNeeded(VanityBadge, false);

    if (UpgradeIcon) {
        ShowUpgradeArrow(*card);
    }
    if (PartSlotsGroup) {
        PartSlotsGroup->Assign(card);
    }
    if (NameText) {
        SetText(NameText, CardLabels::NameText(card->type));
    }
}

void OwnedCardItem::ShowUpgradeArrow(const Card& card) {
    const auto upgrade = AffordableUpgrade(card);
    // Hiding the icon also ends a running bounce, whose loop checks the icon on every frame.
    SetActiveIfNeeded(UpgradeIcon, upgrade.has_value());
    if (!upgrade) {
        return;
    }

    UpgradeIcon->SetSprite(Game::upgradeArrows->Get(*upgrade));
    // Assign can run again while the arrow is bouncing, so a running routine is kept and only its
    // sprite changes. A tile assigned while hidden starts none, and gets its bounce from a later
    // Assign made while it is in view.
    if (!UpgradeIconAnimating.IsActive() && GetNode().IsActiveInTree()) {
        UpgradeIconAnimating = WatchedTask(BounceUpgradeArrow(), *this);
    }
}

// By the shared clock, so that all tiles bounce in step.
Routine OwnedCardItem::BounceUpgradeArrow() {
    // The curve is read once per run, so a change to the setting shows only when the bounce starts
    // again.
    const Curve jump = Game::settings().UpgradeIconJumping;
    // Empty at first, which differs from any height, so the first pass sets the position even if
    // an earlier run stopped in mid-jump. As for the time, a curve that ends at 2 seconds is read
    // at 1 when the clock stands at 5.
    std::optional<float> shown;
    while (UpgradeIcon->GetNode().IsActiveInTree()) {
        // Between jumps the arrow rests, and a full garage has an arrow on most tiles.
        if (const float height = jump.Evaluate(Repeat(Time::Now(), jump.EndTime())); height != shown) {
            UpgradeIcon->GetRect().SetAnchoredPosition(origUpgradeIconPos + Vec2(0, height));
            shown = height;
        }
        co_await NextFrame();
    }
}

void OwnedCardItem::BindFavoriteText(MetaGame::Type type) {
    // Stored even when there is no text to fill, because the toast needs it.
    BackupType = type;
    if (FavoriteText) {
        SetText(FavoriteText, Format(Game::localization->Get(EKey::FAVORITECAR), CardLabels::TypeText(type)));
    }
}

void OwnedCardItem::OnFavoriteToast() const {
    // Relies on BindFavoriteText having run; until then BackupType is the enum's zero value.
    const auto fitsSlot = [this](const std::shared_ptr<Card>& card) { return card->GetCardType() == BackupType; };
    const bool ownsOne = std::ranges::any_of(Game::gamePlayer->Cards, fitsSlot);
    const EKey advice = ownsOne ? EKey::FAVORITEEMPTYTOAST : EKey::FAVORITEEMPTYTOASTMISSING;
    ToastSystem::Show(Format(Game::localization->Get(advice), CardLabels::TypeText(BackupType)));
    // The list is scrolled only if it holds a car that fits the slot; otherwise the toast alone
    // answers.
    if (ownsOne) {
        Singleton<DeckUI>::DoIfNotNull([](DeckUI& deck) { deck.ScrollToCars(); });
    }
}

void OwnedCardItem::OnSelect() const {
    ShowPopup<PopupCardDetails>(AssignedTo());
}

void OwnedCardItem::OnSelectPart() const {
    // The popup has to be given this car first, so that the parts page opens for it and not for
    // the car viewed before.
    OnSelect();
    Singleton<PopupCardDetails>::DoIfNotNull([](PopupCardDetails& details) { details.DetailParts(); });
}

}  // namespace vt
