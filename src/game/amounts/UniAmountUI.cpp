/*
 * Fills a reward view from one amount and answers the clicks on it. `Assign` stores the amount and
 * updates whichever parts the view has: a view with a `NameText` is treated as a row, one without
 * as a tile that can show car art, a corner icon or a name plate. The click handlers read the
 * stored amount back through `AssignedTo` and open a detail toast, a skin preview or the place
 * where the reward can be found.
 */
#include "game/amounts/UniAmountUI.h"

#include "framework/popups/PopupSystem.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/LHelp.h"
#include "framework/utilities/SafeSetterExtensions.h"
#include "framework/utilities/SpriteSet.h"
#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "garage/parts/PartDefinition.h"
#include "garage/parts/PartsConfig.h"
#include "livery/LiveryConfig.h"
#include "livery/gallery/PopupScreenshot.h"
#include "lobby/NamePlate.h"
#include "lobby/toolkit/TimeIconController.h"
#include "lobby/toolkit/ToastSystem.h"
#include "platform/core/reflect/Enum.h"
#include "platform/scene/Method.h"
#include "platform/ui/Rect.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "progress/TaskSettings.h"
#include "shop/SkinData.h"
#include "shop/offers/PopupDeals.h"
#include "shop/page/ShopUI.h"

namespace vt {

VT_CLASS(UniAmountUI, MPBehaviour, Icon, BG, NameText, CountGroup, CountText, CostCountText, PlateParent, PriceText,
         CarImage, Clock, HideCountForSingle, CustomIconTransform, IsPlateDisplayBG, IsOpenSpecific);
VT_METHODS(UniAmountUI, OnClick, OnClickSpeedStake, OnGoTo);

namespace {

using enum UniAmount::Type;

// A tile's icon fills its parent, except that a blueprint's stands in the corner of its car.
constexpr Vec2 kFullIconSizeDelta{-2, -2};
// Half of 71 less the offset of 34.5 leaves a margin of 1 at the corner, the same that a size
// delta of -2 leaves on each side of the full icon.
constexpr Vec2 kCornerIconSizeDelta{-71, -71};
constexpr Vec2 kCornerIconPosition{34.5f, -34.5f};

Ref<Sprite> SpriteOf(Ref<SpriteSet> set, std::string_view name) {
    return set ? set->Get(name) : nullptr;
}

Ref<Sprite> RewardSprite(const UniAmount& amount) {
    // Offers both the id and the name of the kind, so that kinds without an id, such as
    // `MAGNETSECONDS`, can still find a sprite.
    const std::array names{amount.id, EnumName(amount.type)};
    return Game::uniRewards ? Game::uniRewards->Get(names) : nullptr;
}

Ref<Sprite> StickerSprite(std::string_view id) {
    for (const auto& collection : Game::settings().LiveryConfig->LiveryCollection) {
        for (const auto& sticker : collection->liveries) {
            if (std::to_string(sticker->ID) == id) {
                return sticker->sprite;
            }
        }
    }
    return nullptr;
}

Ref<Sprite> PartSprite(std::string_view id) {
    const auto& parts = Game::settings().PartsConfig->Set;
    const auto part = std::ranges::find(parts, id, [](Ref<PartDefinition> definition) { return definition->Name(); });
    return part != parts.end() ? (*part)->Icon : nullptr;
}

Ref<Sprite> IconOf(const UniAmount& amount) {
    switch (amount.type) {
        case SKIN:
            return Game::settings().GetSkin(amount.id) ? SpriteOf(Game::cardArt, amount.id) : RewardSprite(amount);
        case SMOKE:
            return SpriteOf(Game::tireSmokes, amount.id);
        case STICKER:
            return StickerSprite(amount.id);
        case PART:
            return PartSprite(amount.id);
        case CAR:
            // The picture of a car goes into `CarImage`, so the icon gets no sprite and is
            // disabled.
            return nullptr;
        default:
            return RewardSprite(amount);
    }
}

/// A row is too small to tell one style, or one coupon, from another.
Ref<Sprite> RowIconOf(const UniAmount& amount) {
    const auto [type, id] = std::tie(amount.type, amount.id);
    if (type == SKIN || type == EMOJI || type == SMOKE || type == PLATE || type == STICKER) {
        return SpriteOf(Game::uniRewards, "GenericIcon-Style");
    }
    if (type == CURRENCY && (id == UniIDs::CouponCar || id == UniIDs::CouponSCar || id == UniIDs::CouponPart)) {
        return SpriteOf(Game::uniRewards, "GenericIcon-Coupon");
    }
    return IconOf(amount);
}

/// An image without a sprite would be a white panel.
void ShowSprite(Ref<Image> image, Ref<Sprite> sprite) {
    SafeSetSprite(image, sprite);
    SafeSetEnabled(image, static_cast<bool>(sprite));
}

void GoToCurrency(std::string_view id) {
    if (id == UniIDs::SoftCurrency) {
        TaskSettings::GoTo_CoinShop();
    } else if (id == UniIDs::HardCurrency) {
        TaskSettings::GoTo_GemShop();
    } else if (id == UniIDs::Snippet) {
        TaskSettings::GoTo_CarGacha();
    } else if (id == UniIDs::RefundToken) {
        TaskSettings::GoTo_SnippetShop();
    } else if (id == UniIDs::Energy) {
        TaskSettings::GoTo_Energy();
    } else if (id == UniIDs::Materials || id.starts_with(UniIDs::LvlMatPrefix) || id == UniIDs::SpeedHunterTicket) {
        // The open popups make way for the deals, which open at index 0 for materials and tickets
        // and at index 1 for talents.
        PopupSystem::HideAll();
        PopupDeals::OpenAt(0);
    } else if (id.starts_with(UniIDs::TalentPrefix)) {
        PopupSystem::HideAll();
        PopupDeals::OpenAt(1);
    }
}

}  // namespace

void UniAmountUI::Assign(UniAmount conf) {
    MPBehaviourOf::Assign(conf);

    const bool isRow = static_cast<bool>(NameText);
    // Has to come before `ShowPlate`, which switches the icon off again for a plate.
    ShowSprite(Icon, isRow ? RowIconOf(conf) : IconOf(conf));
    if (BG) {
        BG->SetSprite(SpriteOf(Game::uniRewards, conf.GetBGName()));
    }
    ShowTexts(conf);

    if (CarImage) {
        ShowCar(conf, isRow);
    }
    if (PlateParent && !isRow) {
        ShowPlate(conf);
    }
}

void UniAmountUI::ShowTexts(const UniAmount& conf) const {
    if (NameText) {
        SetText(NameText, conf.ToString());
    }
    if (CountText) {
        const std::string count = conf.GetCount(HideCountForSingle);
        SetText(CountText, count);
        SetActiveIfNeeded(CountGroup, !count.empty());
    }
    if (PriceText) {
        SetText(PriceText, LHelp::FormatCurrency(conf.amount));
    }
    if (CostCountText) {
        SetText(CostCountText, conf.GetCostCount());
    }
}

void UniAmountUI::ShowCar(const UniAmount& conf, bool isRow) const {
    // In a row, a blueprint shows only its icon; as a tile, it shows the car with the icon in the
    // corner.
    const bool isBlueprintTile = conf.type == BLUEPRINT && !isRow;
    const bool showsCar = conf.type == CAR || isBlueprintTile;
    SetActiveIfNeeded(CarImage, showsCar);
    if (showsCar) {
        ShowSprite(CarImage, SpriteOf(Game::cardArt, conf.id));
    }

    // The rectangle is set in both cases, so a tile that showed a blueprint before gets its
    // full-size icon back. Views with `CustomIconTransform` keep their own layout.
    if (Icon && !isRow && !CustomIconTransform) {
        Icon->GetRect().SetAnchoredPosition(isBlueprintTile ? kCornerIconPosition : Vec2());
        Icon->GetRect().SetSizeDelta(isBlueprintTile ? kCornerIconSizeDelta : kFullIconSizeDelta);
    }
}

void UniAmountUI::ShowPlate(const UniAmount& conf) {
    const bool isPlate = conf.type == PLATE;
    SetActiveIfNeeded(PlateParent, isPlate);
    // Behind a plate the background shows only if the view asks for it; for other kinds it is
    // switched back on.
    SafeSetEnabled(BG, !isPlate || IsPlateDisplayBG);
    if (!isPlate) {
        return;
    }

    NamePlate::SpawnInto(this, *this, PlateParent->GetNode(), {.plateName = conf.id, .onlyWhenVisible = true});
    // The spawned plate takes the place of the icon that `Assign` may have enabled.
    SafeSetEnabled(Icon, false);
    if (Clock) {
        Clock->StartCounting();
    }
}

void UniAmountUI::OnClick() {
    if (IsOpenSpecific && AssignedTo().type == SKIN) {
        if (const auto skin = Game::settings().GetSkin(AssignedTo().id)) {
            // The deep clone keeps changes made in the popup out of the shared skin data.
            ShowPopup<PopupScreenshot>(LHelp::DeepClone(skin));
        }
        // A skin that the settings do not know opens nothing; the detail toast is not a fallback
        // for it.
        return;
    }
    ShowDetail(true);
}

void UniAmountUI::OnClickSpeedStake() {
    if (AssignedTo().type == PLATE) {
        // Passing false asks for the text with the days of validity.
        ShowDetail(false);
    }
}

void UniAmountUI::ShowDetail(bool isDefault) const {
    if (IsAssigned()) {
        const UniAmount shown = AssignedTo();
        // The toast is anchored to the icon's parent, as the icon itself may be disabled for a
        // plate or shrunk into a corner for a blueprint.
        ToastSystem::ShowDetail(Icon ? Icon->GetNode().Parent() : GetNode(), shown.ToTypeString(),
                                shown.LocalizationDescription(isDefault));
    }
}

void UniAmountUI::OnGoTo() {
    const UniAmount shown = AssignedTo();
    if (shown.type == CURRENCY) {
        GoToCurrency(shown.id);
    } else if (shown.type == BLUEPRINT) {
        // The gacha is opened first. If the shop then reports that this car cannot be got, the
        // popups are closed and the snippet shop is opened instead. `COMINGSOON` and names that
        // are no `ECard` stay with the gacha.
        TaskSettings::GoTo_CarGacha();
        const auto car = ParseEnum<MetaGame::ECard>(shown.id);
        Singleton<ShopUI>::DoIfNotNull([car](ShopUI& shop) {
            if (car && *car != MetaGame::ECard::COMINGSOON && !shop.CanGetCar(*car)) {
                PopupSystem::HideAll();
                shop.OnSnippetShop();
            }
        });
    }
}

}  // namespace vt
