/*
 * Checks which pictures an emoji tile draws for the emoji assigned to it, and how an emoji counts
 * as in use or owned. The first test assigns one tile twice; the second needs no tile and asks
 * static functions, with the settings' emojis and the player's own list as input.
 */
#include <gmock/gmock.h>

#include "framework/settings/GameSettings.h"
#include "garage/EmojiData.h"
#include "garage/tiles/EmojiItemUI.h"
#include "platform/ui/graphics/Image.h"
#include "tests/support/GameTest.h"

namespace vt {
namespace {

class EmojiTiles : public GameTest {
protected:
    static Ref<EmojiItemUI> SpawnTile() {
        // Icon refers to the two child nodes by name, so Icon[0] is A and Icon[1] is B.
        return Spawn(R"({name: Tile, EmojiItemUI: {Icon: [A, B]},
                         children: [{name: A, Image: {}}, {name: B, Image: {}}]})")
            ->Get<EmojiItemUI>();
    }
};

}  // namespace

TEST_F(EmojiTiles, ShowTheFacesOfTheirSetAndNoneOfAnUnknownOne) {
    const Ref<EmojiItemUI> tile = SpawnTile();
    tile->Assign(Game::settings().emojis.at(2));
    EXPECT_TRUE(tile->Icon[0]->GetSprite());
    EXPECT_NE(tile->Icon[0]->GetSprite(), tile->Icon[1]->GetSprite());

    // The same tile is assigned again, so the sprites of the first emoji have to be cleared.
    tile->Assign(std::make_shared<EmojiData>(EmojiData{.EmojiName = "Nobody"}));
    EXPECT_FALSE(EmojiItemUI::GetEmojiSet("Nobody"));
    EXPECT_FALSE(tile->Icon[0]->GetSprite());
    EXPECT_FALSE(tile->Icon[1]->GetSprite());
}

TEST_F(EmojiTiles, ACarWithoutAnEmojiUsesTheFirstAndOnlyFreeOnesAreOwnedAtFirst) {
    const auto& emojis = Game::settings().emojis;
    ASSERT_GE(emojis.size(), 2);
    EXPECT_TRUE(EmojiItemUI::IsInUse(*emojis[0], ""));
    EXPECT_FALSE(EmojiItemUI::IsInUse(*emojis[1], ""));
    EXPECT_TRUE(EmojiItemUI::IsInUse(*emojis[1], emojis[1]->EmojiName));
    EXPECT_FALSE(EmojiItemUI::IsInUse(*emojis[0], emojis[1]->EmojiName));

    EXPECT_TRUE(EmojiItemUI::IsOwned(*emojis[0]));
    EXPECT_FALSE(EmojiItemUI::IsOwned(*emojis[1]));
    // Ownership follows the profile's list of names at the time of the call.
    player->Emojis.push_back(emojis[1]->EmojiName);
    EXPECT_TRUE(EmojiItemUI::IsOwned(*emojis[1]));
}

}  // namespace vt
