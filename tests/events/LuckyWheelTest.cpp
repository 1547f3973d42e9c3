/*
 * The wheel popup is opened in the lobby and driven through its own press, release, angle and blur
 * calls. Two tests check pure mappings, from angle to segment and from speed to picture opacity.
 * The third follows a whole spin, in which the release, not the press, is what blocks closing.
 */
#include <gmock/gmock.h>

#include "events/wheel/PopupLuckyWheel.h"
#include "framework/popups/PopupSystem.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Image.h"
#include "tests/support/LobbyTest.h"

namespace vt {
namespace {

class LuckyWheel : public LobbyTest {
protected:
    LuckyWheel() {
        EnterLobby();
        ShowPopup<PopupLuckyWheel>(player);
        RunFrames(2);
        // Taken only after the popup has been shown, and then used across closing and reopening.
        wheel = Singleton<PopupLuckyWheel>::Instance();
    }

    // The popup object outlives its closing, so the canvas tells whether it is on screen.
    bool IsOpen() const { return wheel->popup.canvas->IsEnabled(); }

    std::vector<float> Lights() const {
        std::vector<float> alphas;
        for (const Ref<Image>& light : wheel->HighLights) {
            alphas.push_back(light->GetColor().a);
        }
        return alphas;
    }

    Ref<PopupLuckyWheel> wheel;
};

TEST_F(LuckyWheel, ThePointerReadsTheSegmentByTheWheelsAngle) {
    struct Case {
        float degrees;
        int segment;
    };
    // Halfway between two segments goes to the even count of steps.
    for (const auto [degrees, segment] :
         {Case{0, 0}, Case{45, 7}, Case{90, 6}, Case{315, 1}, Case{360, 0}, Case{-45, 1}, Case{22.5f, 7}}) {
        // Segments are 45 degrees wide and count against the angle: 45 gives 7 and 315 gives 1.
        // Full turns cancel out, so 360 reads as 0 and -45 as 315.
        wheel->SetAngle(degrees);
        EXPECT_EQ(wheel->GetSelected(), segment) << degrees << " degrees";
    }
}

TEST_F(LuckyWheel, TheSmearFollowsTheSpeedAcrossItsPictures) {
    ASSERT_EQ(wheel->SpinnerBlurs.size(), 3U);
    struct Case {
        float level;
        std::vector<float> alphas;  ///< of the still wheel and the two smears
    };
    // One picture stays fully opaque in each case: at 0.25 the smear is half in over a full wheel,
    // and at 0.4 it is full while the wheel has faded to 0.2. Levels above 1 look like 1.
    const Case cases[] = {{0, {1, 0, 0}}, {0.25f, {1, 0.5f, 0}}, {0.4f, {0.2f, 1, 0}}, {1, {0, 0, 1}}, {3, {0, 0, 1}}};
    for (const auto& [level, alphas] : cases) {
        wheel->SetBlur(level);
        for (size_t i = 0; i < alphas.size(); ++i) {
            EXPECT_NEAR(wheel->SpinnerBlurs[i]->GetColor().a, alphas[i], 1e-5f) << level << ", picture " << i;
        }
    }
}

TEST_F(LuckyWheel, ASpinCannotBeClosedFromTheReleaseUntilTheWheelStops) {
    wheel->OnSpinDown();
    RunSeconds(1);
    EXPECT_TRUE(wheel->IsSpinning());
    PopupSystem::HideAll();
    RunFrames(2);
    EXPECT_FALSE(IsOpen()) << "held, it may still be closed";

    ShowPopup<PopupLuckyWheel>(player);
    RunFrames(2);
    wheel->OnSpinUp();
    RunSeconds(1);
    PopupSystem::HideAll();
    RunFrames(2);
    EXPECT_TRUE(IsOpen());

    // A press meanwhile starts nothing new, and puts the lights out until it is let go.
    wheel->OnSpinDown();
    RunFrames(2);
    EXPECT_THAT(Lights(), testing::Each(0.0f));
    wheel->OnSpinUp();

    // Waits for the upper bound of the spin time and a second more, so the wheel has stopped
    // whichever duration it took.
    RunSeconds(wheel->TimeRange.y + 1);
    EXPECT_FALSE(wheel->IsSpinning());
    PopupSystem::HideAll();
    RunFrames(2);
    EXPECT_FALSE(IsOpen());
}

}  // namespace
}  // namespace vt
