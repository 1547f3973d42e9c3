/*
 * Checks what a sprite set answers by name, by list of names and by index, when it has a gap or
 * lacks the entry.
 */
#include "framework/utilities/SpriteSet.h"
#include "platform/render/texture/Sprite.h"
#include "tests/support/EngineTest.h"

namespace vt {

using SpriteSets = EngineTest;

TEST_F(SpriteSets, FallBackForWhateverTheyLack) {
    const auto coin = Assets::Load<Sprite>("icons/coin");
    const auto help = Assets::Load<Sprite>("icons/help");
    SpriteSet& set = *Assets::Create<SpriteSet>();
    set.Set = {help, nullptr, coin};
    set.Fallback = help;

    EXPECT_EQ(set.Get("Coin"), coin);
    EXPECT_EQ(set.Get("gem"), help);
    // The search goes on past help, which is also the fallback, to coin.
    EXPECT_EQ(set.Get(std::vector<std::string>{"gem", "help", "COIN"}), coin);
    EXPECT_EQ(set.Get(std::vector<std::string>{"gem", ""}), help);

    EXPECT_EQ(set.Get(2), coin);
    // An empty slot inside the range stays null; only an index outside it gets the fallback.
    EXPECT_FALSE(set.Get(1));
    EXPECT_EQ(set.Get(3), help);
    EXPECT_EQ(set.Get(-1), help);
}

}  // namespace vt
