/*
 * Builds the localized name, description and shortage message of an amount by composing keys for
 * `Game::localization`. Names and descriptions share `AmountText`, which gets the key prefix of
 * the wanted one as `family`. Texts with a placeholder are filled with another localized text,
 * such as the name of a car.
 */
#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "game/amounts/UniAmount.h"
#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "garage/parts/PartDefinition.h"
#include "lobby/toolkit/ToastSystem.h"
#include "platform/core/reflect/Enum.h"
#include "platform/core/text/Format.h"
#include "platform/core/text/Strings.h"
#include "platform/render/texture/Sprite.h"
#include "shop/SkinData.h"

namespace vt {
namespace {

// Names and descriptions have parallel keys, such as UNI_SKIN and UNIDESC_SKIN.
constexpr std::string_view kNames = "UNI_";
constexpr std::string_view kDescriptions = "UNIDESC_";

std::string TextOf(std::string_view keyPrefix, std::string_view keyRest = {}) {
    return Game::localization->Get(std::string(keyPrefix).append(keyRest));
}

/// The text of a bundle reads "{0} Materials", and serves both with a car type and without one.
std::string BundleText(std::string_view family, std::string_view bundle, std::string_view carTypeName = {}) {
    // Without a car type, "{0} Materials" becomes " Materials", and the trim removes the leading
    // space.
    return Trim(Format(TextOf(family, "EXPANDTO_" + std::string(bundle)), carTypeName));
}

std::string CurrencyText(std::string_view family, const std::string& currency) {
    // Materials and talents of a car type have ids of their own, so the id is compared with what
    // each bundle expands to for each type. A match is worded as the bundle with its car type; any
    // other currency has a key of its own, built from its id.
    for (const MetaGame::Type carType : EnumValues<MetaGame::Type>()) {
        for (const std::string_view bundle : {UniIDs::Materials, UniIDs::Talents}) {
            if (UniAmount::Make(UniAmount::Type::EXPANDTO, bundle, 1).ExpandByType(carType).id == currency) {
                return BundleText(family, bundle, TextOf("Type_", EnumName(carType)));
            }
        }
    }
    return TextOf(family, "CURRENCY_" + currency);
}

std::string CarOfSkin(const std::string& skinName) {
    const auto skin = Game::settings().GetSkin(skinName);
    return skin ? EnumName(skin->ForCar) : "";
}

std::string PartName(const std::string& id) {
    const auto definition = PartDefinition::Get(id);
    // The key comes from the icon's name, so parts that share an icon share a name. An unknown
    // part, or one without an icon, gives an empty text.
    return definition && definition->Icon ? TextOf("PART_", definition->Icon->Name()) : "";
}

std::string AmountText(std::string_view family, const UniAmount& amount) {
    using enum UniAmount::Type;
    // Stickers, cars and parts do not use `family`, so their description is the same as their
    // name. The two durations have no text.
    switch (amount.type) {
        case CURRENCY:
            return CurrencyText(family, amount.id);
        case EXPANDTO:
            return BundleText(family, amount.id);
        case SKIN:
            return Format(TextOf(family, "SKIN"), TextOf("Car_", CarOfSkin(amount.id)));
        case EMOJI:
            return TextOf(family, "EMOJI");
        case SMOKE:
            return TextOf(family, "SMOKE");
        case PLATE:
            return Format(TextOf(family, "PLATE"), TextOf("PLATE_", amount.id));
        case BLUEPRINT:
            return Format(TextOf(family, "BLUEPRINT"), TextOf("Car_", amount.id));
        case STICKER:
            return TextOf("LIVERYSTICKER");
        case CAR:
            return TextOf("Car_", amount.id);
        case PART:
            return PartName(amount.id);
        default:
            return "";
    }
}

}  // namespace

std::string UniAmount::ToTypeString() const {
    return AmountText(kNames, *this);
}

std::string UniAmount::LocalizationDescription(bool isDefault) const {
    if (type == Type::PLATE && !isDefault) {
        return Format(TextOf("PLATE_DES_", id), expiration);
    }
    return AmountText(kDescriptions, *this);
}

std::string UniAmount::ToString() const {
    if (type == Type::CURRENCY || type == Type::EXPANDTO) {
        // The outer text takes the name as its first argument and the count as its second.
        return Format(TextOf(kNames, EnumName(type)), ToTypeString(), amount);
    }
    return ToTypeString();
}

void UniAmount::NotEnoughToast() const {
    ToastSystem::Show(Format(TextOf("NOTENOUGHCURRENCY"), ToTypeString()));
}

}  // namespace vt
