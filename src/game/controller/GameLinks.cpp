#include <algorithm>
#include <set>

#include "framework/compression/Compression.h"
#include "framework/localization/Localization.h"
#include "framework/popups/PopupCapability.h"
#include "framework/popups/PopupSimpleMessage.h"
#include "framework/popups/PopupSystem.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/LHelp.h"
#include "game/controller/Game.h"
#include "game/controller/PublisherSettings.h"
#include "game/localdata/LowImportantData.h"
#include "game/profile/GamePlayer.h"
#include "livery/LiveryConfig.h"
#include "livery/LiverySetup.h"
#include "livery/editor/PopupLiveryEditor.h"
#include "lobby/PopupSettings.h"
#include "online/CloudKit.h"
#include "platform/core/log/Console.h"
#include "platform/core/text/Base64.h"
#include "platform/core/text/Strings.h"
#include "platform/scene/Engine.h"
#include "shop/SkinData.h"
#include "social/FriendData.h"
#include "social/FriendInvitation.h"
#include "social/PopupBecomeFriends.h"

namespace vt {
namespace {

using EKey = Localization::EKey;

constexpr std::string_view kCommunityPlate = "15_Vgvtahw";
constexpr std::string_view kSupportMark = "spprtcd=";
constexpr std::string_view kLiveryMark = "livery=";

std::set<std::string> processedClipboards;
const bool forgetsClipboards = Engine::ForgetAtEnd([] { processedClipboards.clear(); });

std::string After(std::string_view link, std::string_view mark) {
    return std::string(link.substr(link.find(mark) + mark.size()));
}

/// The invited player is fetched while the popup shows; the key marks the invitation as used once it is accepted.
void OfferFriendship(const FriendInvitation& invitation) {
    MPBehaviour::NotifyChange(Game::gamePlayer);
    std::shared_ptr<FriendData> invited = FriendData::Fetch(invitation.userID);
    invited->AddFriendCode = invitation.Key();
    ShowPopup<PopupBecomeFriends>(std::move(invited));
}

void ShowNotice(EKey title, EKey message) {
    const Localization& texts = *Game::localization;
    ShowMessage({.title = texts.Get(title),
                 .message = texts.Get(message),
                 .button = texts.Get(EKey::POPUP_OK),
                 .anchor = TextAlign::Center});
}

/// Each text counts once. The player's own invitation does not count, since sharing it leaves it there.
std::string TakeClipboardLink() {
    if (CloudKit::clipboard.empty() || processedClipboards.contains(CloudKit::clipboard)) {
        return "";
    }

    const std::string text = std::exchange(CloudKit::clipboard, "");
    if (Contains(text, FriendInvitation::kMark)) {
        const auto invitation = FriendInvitation::FromLink(text);
        if (!invitation || invitation->userID == Game::gamePlayer->CloudKitID) {
            return "";
        }
    }
    processedClipboards.insert(text);
    return text;
}

void KeepAsDraft(const std::shared_ptr<LiverySetup>& livery) {
    auto& drafts = Game::lowImportantData->LiveryDraft;
    if (drafts.size() < LowImportantData::kMaxLiveryDrafts) {
        drafts.insert(drafts.begin(), livery);
    } else {
        drafts.front() = livery;
    }
}

/// None for a livery that this version cannot show.
std::shared_ptr<LiverySetup> ReadSharedLivery(std::string_view base64, const std::string& skinName) {
    // A copy: whoever else reads these bytes shares the decoded object, and the editor is about to change this one.
    const auto livery = LHelp::DeepClone(LiverySetup::Deserialize(FromBase64(base64)));
    if (!livery || std::ssize(livery->layers) > Game::settings().LiveryConfig->MaxLayers) {
        return nullptr;
    }

    livery->Adding = true;
    livery->skin = skinName;
    livery->Init();
    return livery->HasErrors() ? nullptr : livery;
}

void ProcessLiveryLink(std::string_view link) {
    const std::vector<std::string> pieces = Split(After(link, kLiveryMark), "_");
    const auto& skins = Game::settings().Skins();
    const auto skin = std::ranges::find_if(
        skins, [&](const auto& known) { return known->Livery && Compression::Md5Sum(known->SkinName) == pieces[0]; });
    if (skin == skins.end()) {
        return;
    }
    if (pieces.size() < 2) {
        throw MalformedDataError("the livery link holds no livery");
    }

    if (const auto livery = ReadSharedLivery(pieces[1], (*skin)->SkinName)) {
        KeepAsDraft(livery);
        ShowPopup<PopupLiveryEditor>(livery);
    } else {
        ShowNotice(EKey::LIVERIES, EKey::LIVERYNOTCOMPATIBLE);
    }
}

}  // namespace

void Game::ProcessSchema() {
    if (!gamePlayer) {
        return;
    }

    std::string link = CloudKit::GetSchemaUrl();
    if (link.empty()) {
        link = TakeClipboardLink();
    }

    // A plate or support code that opened the game stays remembered, and is handled again at every return from the
    // background until the phone reports a newer link. Neither grants twice: the plate is unlocked once, and the
    // server's gift is claimed once.
    // A clipboard may hold anything, a password included, so only the form of a link is ever logged.
    if (Contains(link, "plt=" + PublisherSettings::Get().PlateAccessCode)) {
        gamePlayer->AddPlateToUnlock(kCommunityPlate);
        return;
    }
    if (Contains(link, kSupportMark)) {
        Console::Info("Schema: support code");
        PopupSettings::SupportCodeProcess(After(link, kSupportMark));
        return;
    }
    if (link.empty()) {
        return;
    }

    // Any other link is handled once, even if handling it fails.
    CloudKit::schemaUrl.clear();
    PopupSystem::HideAll();
    if (Contains(link, "//livery=")) {
        Console::Info("Schema: livery");
        Guard([&] { ProcessLiveryLink(link); });
    } else if (Contains(link, FriendInvitation::kMark)) {
        ProcessFriendLink(link);
    }
}

void Game::ProcessFriendLink(std::string_view link) {
    Console::Info("Schema: friend");
    PopupSystem::HideAll();

    const auto invitation = FriendInvitation::FromLink(link);
    switch (invitation ? invitation->StandingWith(*gamePlayer) : FriendInvitation::Standing::Spent) {
        case FriendInvitation::Standing::Spent:
            return ShowNotice(EKey::EXPIREDINVITATIONTITLE, EKey::EXPIREDINVITATION);
        case FriendInvitation::Standing::Own:
            return ShowNotice(EKey::INVITINGSELFTITLE, EKey::INVITINGSELF);
        case FriendInvitation::Standing::FromFriend:
            return ShowNotice(EKey::ALREADYHAVETHISFRIENDTITLE, EKey::ALREADYHAVETHISFRIEND);
        case FriendInvitation::Standing::Open:
            return OfferFriendship(*invitation);
    }
}

}  // namespace vt
