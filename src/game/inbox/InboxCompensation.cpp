/*
 * Settles what a profile is owed from older versions: a message for owners of two early skins, the
 * plates bundled with its skins, the skins that its liveries need, and the conversion of a profile
 * in the old format. Compensation takes these steps in order, and their results land in the
 * profile and its inbox. It has to run before ProcessVersionMessages, which overwrites the version
 * that the first step compares.
 */
#include <algorithm>

#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/inbox/InboxConfig.h"
#include "game/inbox/OldProfileConversion.h"
#include "game/profile/GamePlayer.h"
#include "garage/tiles/CardLabels.h"
#include "livery/LiveryDataOperation.h"
#include "livery/LiverySetup.h"
#include "platform/core/log/Console.h"
#include "platform/core/reflect/Enum.h"
#include "platform/core/text/Collation.h"
#include "platform/core/text/Format.h"
#include "shop/SkinData.h"

namespace vt {
namespace {

constexpr std::string_view kSkinDealChangedIn = "2.3.17(17)";
constexpr std::string_view kFirstCurrentFormat = "1.00";

bool HasSkin(const GamePlayer& player, const std::string& name) {
    const auto skin = Game::settings().GetSkin(name);
    return skin && player.OwnsSkin(skin.get());
}

void ThankEarlySkinOwners(const InboxConfig& config, GamePlayer& player) {
    if (Collate(player.InboxProcessedVersion, kSkinDealChangedIn) >= 0) {
        return;
    }

    // STARTUP_sk3 takes precedence, so an owner of both skins gets one message.
    if (HasSkin(player, "STARTUP_sk3")) {
        player.Inbox.push_back(config.CompensationSTARTUPSK3SkinDeal.MakeInstance());
    } else if (HasSkin(player, "STARTUP_sk1")) {
        player.Inbox.push_back(config.CompensationSTARTUPSK1SkinDeal.MakeInstance());
    }
}

void UnlockBundledPlates(GamePlayer& player) {
    // The loop walks a copy, so its iterators stay valid whatever AddPlateToUnlock does to
    // player.Skins.
    for (const std::string& name : std::vector(player.Skins)) {
        if (const auto skin = Game::settings().GetSkin(name); skin && !skin->BundledPlate.empty()) {
            player.AddPlateToUnlock(skin->BundledPlate);
        }
    }
}

std::vector<std::shared_ptr<LiverySetup>> LiveriesOf(GamePlayer& player) {
    if (!player.Liveries.empty() || player.NewLiveries.empty()) {
        return player.Liveries;
    }
    // Only the sizes are compared: with 3 new liveries and none in the cache, the cache is loaded
    // first.
    if (LiveryDataOperation::LiveriesCache.size() != player.NewLiveries.size()) {
        LiveryDataOperation::LoadAllLivery(player.shared_from_this(), true);
    }
    return LiveryDataOperation::LiveriesCache;
}

/// The skin that must be owned to use a livery.
const SkinData* CarrierOf(const LiverySetup& livery) {
    if (!Game::settings().GetSkin(livery.skin)) {
        Console::Error("COMPENSATIONS: Unregonized livery skin: {}", livery.skin);
        return nullptr;
    }

    for (const auto& skin : Game::settings().Skins()) {
        if (skin->BundledLiverySkin == livery.skin) {
            return skin.get();
        }
    }
    Console::Error("COMPENSATIONS: Can't find bundling skin for {}", livery.skin);
    return nullptr;
}

void GrantLiveryCarriers(const InboxConfig& config, GamePlayer& player) {
    std::string lines;
    for (const std::shared_ptr<LiverySetup>& livery : LiveriesOf(player)) {
        const SkinData* carrier = CarrierOf(*livery);
        // The look at player.Skins also catches a carrier added earlier in this loop, so two
        // liveries with one carrier give one skin and one line.
        if (carrier == nullptr || player.OwnsSkin(carrier) || std::ranges::count(player.Skins, carrier->SkinName) > 0) {
            continue;
        }

        Localization& texts = *Game::localization;
        player.Skins.push_back(carrier->SkinName);
        lines += "\n" + Format(texts.Get(Localization::EKey::INBOX_LIVERYCOMPLINE),
                               CardLabels::NameText(carrier->ForCar), CardLabels::SkinText(carrier->SkinName));
    }

    if (!lines.empty()) {
        player.Inbox.push_back(config.CompensationLiveryUnlockingSkin.MakeInstance());
        // The lines already begin with a line break, so this one leaves a blank line after the
        // template's text.
        player.Inbox.back()->Message += "\n" + lines;
    }
}

}  // namespace

void InboxConfig::Compensation(GamePlayer& player) const {
    ThankEarlySkinOwners(*this, player);
    UnlockBundledPlates(player);
    GrantLiveryCarriers(*this, player);

    // An empty version doesn't count as old.
    const bool isOld = !player.ProcessedVersion.empty() && Collate(player.ProcessedVersion, kFirstCurrentFormat) < 0;
    if (isOld && !player.Compensated) {
        OldProfileConversion(*this, player).Run();
    }
    // Set for current profiles too, so one that has been through here isn't converted later,
    // whatever its ProcessedVersion says.
    player.Compensated = true;
}

}  // namespace vt
