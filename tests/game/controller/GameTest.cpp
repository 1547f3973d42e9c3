#include "tests/support/GameTest.h"

#include "framework/localization/Localization.h"

namespace vt {

TEST_F(ChinaGameTest, Starts) {
    RunFrames(3);
    EXPECT_EQ(Game::localization->currentLanguage, Lang::Chinese);
}

}  // namespace vt
