/*
 * Feeds links to the game as if the phone had opened it with them, and checks what each leaves
 * behind: an invitation's standing, an unlocked plate, a remembered link or a livery draft. Most
 * tests set the opening link and run ProcessSchema, then read the player, the drafts or the stored
 * link. Invitations are parsed and judged directly, without the game. The stored link is static,
 * so the fixture clears it after each test.
 */
#include "desktop/phone/SimulatedPhone.h"
#include "framework/component/MappedResource.h"
#include "framework/compression/Compression.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/PublisherSettings.h"
#include "game/localdata/LowImportantData.h"
#include "livery/LiveryConfig.h"
#include "livery/LiverySetup.h"
#include "online/CloudKit.h"
#include "platform/core/text/Base64.h"
#include "shop/SkinData.h"
#include "social/FriendData.h"
#include "social/FriendInvitation.h"
#include "tests/support/GameTest.h"

namespace vt {
namespace {

// The check code is computed from the same user and number, which makes the invitation genuine.
// The empty id at the end repeats a key, so a parser that took the last one would lose the share
// number.
std::string InvitationFrom(const std::string& userID, int shareNumber) {
    return fmt::format("velotrax://friend={}&id={}&code={}&name=x&id=", userID, shareNumber,
                       FriendInvitation{userID, shareNumber}.CheckCode());
}

class DeepLinks : public GameTest {
protected:
    DeepLinks() {
        player->CloudKitID = "me";
        MappedResourceMap::Map().records.push_back({"15_Vgvtahw", "NamePlate"});
    }

    // A link left here would be found by the next test in the same process.
    ~DeepLinks() override { CloudKit::schemaUrl.clear(); }

    void Follow(std::string link) {
        Device::Current().openingLink = std::move(link);
        game->ProcessSchema();
    }

    static std::string Remembered() { return CloudKit::GetSchemaUrl(); }

    // Builds a livery of exactly layerCount layers by repeating the first one, so Init must leave
    // at least one layer and the settings must hold a skin that allows liveries.
    static std::string LiveryLink(int layerCount) {
        const auto& skins = Game::settings().Skins();
        const auto skin = std::ranges::find_if(skins, &SkinData::Livery);

        LiverySetup livery;
        livery.skin = (*skin)->SkinName;
        livery.Init();
        livery.layers.resize(layerCount, livery.layers.front());
        return "velotrax://livery=" + Compression::Md5Sum((*skin)->SkinName) + "_" + ToBase64(livery.Serialize());
    }
};

TEST_F(DeepLinks, OnlyAStrangersFreshAndGenuineInvitationIsOpen) {
    player->FriendList.push_back(std::make_shared<FriendData>(FriendData{.userID = "pal"}));
    player->FriendIdsAdded = {"former-2"};

    using enum FriendInvitation::Standing;
    // The first three are refused outright: a wrong code, a number too large for a 32-bit int, and
    // a friend key with nothing after it. "former" differs only by share number: 2 is recorded in
    // FriendIdsAdded as used, 3 is not.
    const std::pair<std::string, std::optional<FriendInvitation::Standing>> cases[]{
        {"velotrax://friend=forged&id=1&code=5", std::nullopt},
        {"velotrax://friend=huge&id=99999999999&code=", std::nullopt},
        {"&id=1&code=1friend=", std::nullopt},
        {InvitationFrom("me", 1), Own},
        {InvitationFrom("pal", 7), FromFriend},
        {InvitationFrom("former", 2), Spent},
        {InvitationFrom("former", 3), Open},
    };
    for (const auto& [link, standing] : cases) {
        const auto invitation = FriendInvitation::FromLink(link);
        EXPECT_EQ(invitation ? std::optional(invitation->StandingWith(*player)) : std::nullopt, standing) << link;
    }
}

TEST_F(DeepLinks, ThePlateCodeUnlocksItsPlate) {
    Follow("velotrax://plt=wrong");
    EXPECT_TRUE(player->ToUnlockPlates.empty());
    EXPECT_EQ(Remembered(), "");

    Follow("velotrax://plt=" + PublisherSettings::Get().PlateAccessCode);
    EXPECT_EQ(player->ToUnlockPlates, std::vector<std::string>{"15_Vgvtahw"});
}

TEST_F(DeepLinks, APlateCodeThatOpenedTheGameCountsAtEveryReturnUntilANewerLink) {
    const std::string plateLink = "velotrax://plt=" + PublisherSettings::Get().PlateAccessCode;
    Follow(plateLink);
    EXPECT_EQ(Remembered(), plateLink);

    // No new link is set from here on, so the plate can return only through the link that opened
    // the game.
    player->ToUnlockPlates.clear();
    game->ProcessSchema();
    EXPECT_EQ(player->ToUnlockPlates, std::vector<std::string>{"15_Vgvtahw"});
    game->ProcessSchema();
    EXPECT_EQ(player->ToUnlockPlates.size(), 1) << "a plate is unlocked once";

    // Even a link that the game doesn't recognise replaces the remembered one.
    Follow("velotrax://nothing-we-know");
    EXPECT_EQ(Remembered(), "");
}

TEST_F(DeepLinks, AClipboardTextCountsOnce) {
    std::string& clipboard = SimulatedPhone::Install().native.clipboard;
    clipboard = "velotrax://plt=" + PublisherSettings::Get().PlateAccessCode;
    // An empty opening link leaves the clipboard as the source of the code.
    Follow("");
    // Emptying the list while reading it lets the second visit show whether the same text counted
    // again.
    EXPECT_EQ(std::exchange(player->ToUnlockPlates, {}).size(), 1);
    Follow("");
    EXPECT_TRUE(player->ToUnlockPlates.empty());
}

TEST_F(DeepLinks, ASharedLiveryBecomesTheFirstDraftUnlessItIsTooLarge) {
    const int maxLayers = Game::settings().LiveryConfig->MaxLayers;
    const auto& drafts = Game::lowImportantData->LiveryDraft;
    for (const int layers : {10, 11, maxLayers}) {
        Follow(LiveryLink(layers));
    }
    Follow(LiveryLink(maxLayers + 1));

    // Three accepted links leave two drafts: the newest in front and the 10-layer one behind it,
    // with the 11-layer one displaced. The last link is one layer over the maximum and changes
    // nothing.
    ASSERT_EQ(drafts.size(), 2);
    EXPECT_EQ(drafts[0]->layers.size(), maxLayers);
    EXPECT_EQ(drafts[1]->layers.size(), 10);
}

}  // namespace
}  // namespace vt
