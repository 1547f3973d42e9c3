#include <gmock/gmock.h>

#include "framework/settings/GameSettings.h"
#include "livery/LiveryCollection.h"
#include "livery/LiveryConfig.h"
#include "livery/LiveryPal.h"
#include "livery/LiverySetup.h"
#include "livery/editor/LiveryPalItem.h"
#include "livery/editor/PopupLiveryEditor.h"
#include "lobby/toolkit/swiper/HSnapSwiping.h"
#include "platform/scene/Node.h"
#include "platform/ui/layout/Grid.h"
#include "tests/support/LobbyTest.h"

namespace vt {
namespace {

constexpr uint16_t kLettered = 21;  ///< a sticker with colour schemes

class LiveryStudioPages : public LobbyTest {
protected:
    LiveryStudioPages() {
        EnterLobby();
        auto livery = std::make_shared<LiverySetup>();
        livery->skin = "TRUE86_sk2";
        livery->Init();
        ShowPopup<PopupLiveryEditor>(livery);
        RunSeconds(0.5f);
    }

    static PopupLiveryEditor& Studio() { return *Singleton<PopupLiveryEditor>::Instance(); }
    static bool GridShown() { return Studio().Palettes->GetNode().IsActiveInTree(); }
};

}  // namespace

TEST_F(LiveryStudioPages, OnlyAStickerWithSchemesOpensTheirGridWhichPaintsItAndMakesWayForThePages) {
    PopupLiveryEditor& studio = Studio();
    studio.AddLayer();
    RunFrames();
    studio.OnPalette();
    EXPECT_FALSE(GridShown()) << "the first sticker is plainly tinted";

    const auto type = Game::settings().LiveryConfig->Get(kLettered);
    ASSERT_TRUE(type->palettes);
    studio.PickSticker(*type);
    studio.OnPalette();
    RunFrames();
    ASSERT_TRUE(GridShown());
    const auto& schemes = type->palettes->palettes;
    ASSERT_EQ(studio.palettes.size(), schemes.size());

    studio.palettes[2]->OnClick();
    RunFrames();
    const auto& active = studio.AssignedTo()->layers.front();
    EXPECT_EQ(active->t, 2);
    EXPECT_EQ(active->c, schemes[2]->DefaultColor);
    EXPECT_TRUE(GridShown()) << "a scheme is picked with the grid still open";

    studio.StartedSwiping();
    EXPECT_FALSE(GridShown());

    // A special colour takes no scheme, and the grid stays shut for it.
    studio.OnPalette();
    ASSERT_TRUE(GridShown());
    studio.SelectLayer(studio.AssignedTo()->layers.back(), false);
    RunSeconds(1);
    EXPECT_FALSE(GridShown());
    EXPECT_EQ(studio.HSnapSwiping->SnappedPageName(), "Colors");
}

}  // namespace vt
