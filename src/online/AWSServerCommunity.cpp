/*
 * Sends reports and fetches the community's gallery and the censored ids through the gateway. A
 * usable reply goes through KeepGallery or HideUsers into LowImportantData, which is saved once
 * the whole reply has been taken in. Problems with what a reply holds are caught and logged in
 * these two helpers. A single bad gallery line costs that line alone, while a reply that cannot be
 * parsed leaves the stored data as it was.
 */
#include <algorithm>

#include "framework/compression/Compression.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/localdata/LowImportantData.h"
#include "livery/LiverySetup.h"
#include "online/AWSServer.h"
#include "platform/core/Lists.h"
#include "platform/core/json/Json.h"
#include "platform/core/log/Console.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Base64.h"
#include "platform/core/text/Strings.h"
#include "platform/core/text/UrlEscape.h"
#include "platform/net/HttpRequest.h"
#include "shop/SkinData.h"

namespace vt {

/// The gateway's gallery. Each livery is a share link.
struct Community {
    std::vector<std::string> liveries;
    std::string msg;
};

VT_RECORD(Community, liveries, msg);

namespace {

constexpr float kCommunityRetrySeconds = 8;
constexpr std::string_view kLiveryParameter = "livery=";

/// What these calls post when they have nothing to say.
Bytes PlaceholderBody() {
    return {0};
}

// The link names a skin by the MD5 of its SkinName, so every candidate is hashed until one
// matches. Skins without a Livery are passed over before the hashing. Null when this game has no
// such skin.
std::shared_ptr<SkinData> FindPaintableSkin(std::string_view digest) {
    const auto& skins = Game::settings().Skins();
    const auto found = std::ranges::find_if(
        skins, [&](const auto& skin) { return skin->Livery && Compression::Md5Sum(skin->SkinName) == digest; });
    return found != skins.end() ? *found : nullptr;
}

/// None, with the reason logged, for a livery that cannot be shown. Throws for a line that is no share link.
std::shared_ptr<LiverySetup> ReadLivery(std::string_view line) {
    const size_t start = line.find(kLiveryParameter);
    if (start == std::string_view::npos) {
        throw MalformedDataError("the link holds no livery");
    }

    // The text after "livery=" splits at underscores: the first piece is the digest of the skin's
    // name, the second the livery in base64.
    const std::vector<std::string> pieces = Split(line.substr(start + kLiveryParameter.size()), "_");
    const std::shared_ptr<SkinData> skin = FindPaintableSkin(pieces.front());
    if (!skin) {
        Console::Error("Community skin not found: {}", pieces.front());
        return nullptr;
    }

    // at() throws std::out_of_range when there is no second piece, which KeepGallery catches for
    // this line alone.
    auto setup = LiverySetup::Deserialize(FromBase64(pieces.at(1)));
    if (!setup) {
        Console::Warning("Community skin can't be deserialized.");
        return nullptr;
    }

    // Liveries decoded from the same bytes are one object, so a line that names nobody keeps the author of another.
    setup->skin = skin->SkinName;
    if (std::string name = UrlUnescape(AWSServer::ExtractUrlParam(line, "name")); !name.empty()) {
        setup->AuthorName = std::move(name);
    }
    if (std::string plate = AWSServer::ExtractUrlParam(line, "plate"); !plate.empty()) {
        setup->AuthorPlate = std::move(plate);
    }
    // Checked last, so that the verdict covers the skin, name and plate set above.
    if (setup->HasErrors()) {
        Console::Warning("Community skin has errors.");
        return nullptr;
    }
    return setup;
}

void KeepGallery(std::string_view reply, LowImportantData& data) {
    Community gallery;
    try {
        Json::ReadOver(reply, gallery);
    } catch (const MalformedDataError& failure) {
        return Console::Warning("The community's gallery cannot be read: {}", failure.what());
    }

    // Cleared only after the reply has been parsed, so an unreadable one keeps the previous
    // gallery.
    data.CommunityLiveries.clear();
    for (size_t i = 0; i < gallery.liveries.size(); ++i) {
        try {
            if (auto setup = ReadLivery(gallery.liveries[i])) {
                data.CommunityLiveries.push_back(std::move(setup));
            }
        } catch (const std::exception& failure) {
            // Catches more than MalformedDataError, because a missing piece ends in
            // std::out_of_range. Of three lines with a bad second one, two liveries remain and the
            // log names index 1.
            Console::Warning("Community skin problem {}: {}", i, failure.what());
        }
    }

    data.CommunityMessage = gallery.msg;
    data.Save();
    data.SaveCommunityLiveries();
}

void HideUsers(const std::string& idsAsJson, LowImportantData& data) {
    // The reply is a bare array, so it is wrapped to be read as a record: ["a","b"] becomes
    // {"list":["a","b"]}. The doubled braces are how fmt writes single ones.
    const std::string wrapped = fmt::format(R"({{"list":{}}})", idsAsJson);
    try {
        // The whole list is parsed before the first id is added, so a malformed reply hides nobody
        // and saves nothing. Ids already hidden are not added twice.
        for (const std::string& id : Json::Read<StringList>(wrapped).list) {
            AddIfMissing(data.HiddenUserIDs, id);
        }
        data.Save();
    } catch (const MalformedDataError& failure) {
        Console::Warning("{}\n{}", failure.what(), wrapped);
    }
}

}  // namespace

Routine AWSServer::SendReport(std::string profileID, std::string name, std::string uad, Bytes livery) {
    // The livery is the body and the rest goes beside it, the name as base64. The reply is not
    // looked at, so a failed report is neither repeated nor announced.
    co_await HttpRequest::Post(
        UrlReport(), std::move(livery),
        {{"operation", "put"}, {"id", profileID}, {"name", ToBase64(AsBytes(name))}, {"uad", uad}});
}

Routine AWSServer::GetReports() {
    const auto request = HttpRequest::Post(UrlReport(), PlaceholderBody(), {{"operation", "censored"}});
    co_await request;

    // The gateway can also refuse with the text "error" in a request that succeeded, so both are
    // tested before the text is taken for ids. There is no second try.
    if (!request.Succeeded() || request.Text() == "error") {
        Console::Info("Skipping GetReports");
    } else {
        HideUsers(request.Text(), *Game::lowImportantData);
    }
}

Routine AWSServer::Community() {
    // Both outcomes below write through lowImportantData, so nothing is sent before it exists.
    co_await Until([] { return Game::gamePlayer && Game::lowImportantData; });

    while (true) {
        const auto request = HttpRequest::Post(UrlCommunity(), PlaceholderBody());
        co_await request;
        // Any successful request ends the loop, even when KeepGallery then finds the reply
        // unreadable. Only failed requests are repeated.
        if (request.Succeeded()) {
            KeepGallery(request.Text(), *Game::lowImportantData);
            co_return;
        }

        // Should the game end first, the next refresh asks again.
        Game::lowImportantData->LastAWSUpdate = 0;
        Game::lowImportantData->Save();
        co_await Seconds(kCommunityRetrySeconds);
    }
}

std::string AWSServer::ExtractUrlParam(std::string_view l, std::string_view pname) {
    const size_t name = l.find(std::string(pname) + "=");
    if (name == 0 || name == std::string_view::npos) {
        return "";
    }

    // In "app?name=Ann&plate=7", "name=" is found at 4, so the value starts at 4 + 4 + 1 = 9 and
    // runs to the next "&", which gives "Ann".
    const std::string_view rest = l.substr(name + pname.size() + 1);
    const size_t end = rest.find('&');
    return end != std::string_view::npos ? std::string(rest.substr(0, end)) : "";
}

}  // namespace vt
