#include "framework/component/Singleton.h"
#include "garage/preview/CarView3D.h"
#include "livery/LiveryInstance.h"
#include "livery/LiverySetup.h"
#include "livery/editor/PopupLiveryEditor.h"
#include "lobby/toolkit/swiper/HSnapSwiping.h"
#include "platform/scene/Node.h"
#include "platform/ui/Rect.h"
#include "tests/support/StudioTest.h"

namespace vt {
namespace {

/// Fewer than a drag's worth of codes: the handles hear of the finger only once it has passed the drag threshold.
constexpr int32_t kLeastCodes = 10;

/// The studio's panel, with a sticker as the active layer, green so that a sideways drag on the wheel turns its hue.
class HandlesSwipe : public StudioTest {
protected:
    HandlesSwipe() {
        Studio().AddLayer();
        Active().c = Color::FromHsv({.hue = 0.25f, .saturation = 1, .value = 1});
        Studio().ReAssign();
        RunSeconds(1);
        // Seen from straight behind, the finger's right is the map's.
        Singleton<CarView3D>::Instance()->RotationParent->SetLocalEuler({0, 0, 0});
    }

    static LiveryInstance& Active() { return *Studio().AssignedTo()->layers.at(Studio().Editing().ActiveLayer); }
    static Box2 BoxOf(std::string_view path) { return NodeAt(path)->Get<Rect>()->ScreenBox(); }
};

}  // namespace

TEST_F(HandlesSwipe, ASidewaysDragOnAHandleWorksItAndOneBesideOrAcrossTheHandlesTurnsThePage) {
    using Check = bool (*)(const LiveryInstance& was, const LiveryInstance& is);
    struct Case {
        const char* page;
        const char* landing;
        const char* besideIt;  ///< lands in the gap between the two, when set
        Vec2 travel;
        const char* pageAfter;
        Check edited;
    };
    const Check moved = [](const LiveryInstance& was, const LiveryInstance& is) {
        return is.p.x > was.p.x + kLeastCodes && is.p.y == was.p.y;
    };
    const Check widened = [](const LiveryInstance& was, const LiveryInstance& is) {
        return is.s.x > was.s.x + kLeastCodes;
    };
    // From the top of the wheel, a drag to the right goes round towards red.
    const Check turnedHue = [](const LiveryInstance& was, const LiveryInstance& is) {
        return is.c.ToHsv().hue < was.c.ToHsv().hue - 0.05f;
    };
    const Check unchanged = [](const LiveryInstance& was, const LiveryInstance& is) {
        return is.p == was.p && is.s == was.s && is.c == was.c;
    };

    for (const auto& [page, landing, besideIt, travel, pageAfter, edited] : {
             // 400 pixels would bring pages that followed the finger to rest on the neighbour.
             Case{"Transform", "Handles/Move", nullptr, {400, 0}, "Transform", moved},
             Case{"Transform", "Size/Width", nullptr, {-300, 0}, "Transform", widened},
             Case{"Colors", "Paint/Wheel", nullptr, {400, 0}, "Colors", turnedHue},
             Case{"Transform", "Handles/Move", "Handles/Turn", {-400, 0}, "Colors", unchanged},
             Case{"Colors", "Paint/Wheel", "Paint/Value", {400, 0}, "Transform", unchanged},
             // A handle that follows the finger up and down only leaves a sideways drag to the pages.
             Case{"Transform", "Handles/Turn", nullptr, {-400, 0}, "Colors", unchanged},
             Case{"Colors", "Paint/Value", nullptr, {400, 0}, "Transform", unchanged},
         }) {
        SCOPED_TRACE(std::string(landing) + (besideIt ? " beside " + std::string(besideIt) : ""));
        Studio().HSnapSwiping->ScrollTo(page, 0);
        RunSeconds(1);
        const Box2 handle = BoxOf(landing);
        const Vec2 from =
            besideIt ? Vec2((handle.max.x + BoxOf(besideIt).min.x) / 2, handle.Center().y) : handle.Center();
        const LiveryInstance was = Active();

        hand.Drag(from, travel);
        RunSeconds(1);
        EXPECT_TRUE(edited(was, Active()));
        EXPECT_EQ(Studio().HSnapSwiping->SnappedPageName(), pageAfter);
        EXPECT_TRUE(Studio().HSnapSwiping->IsSnapped());
    }
}

}  // namespace vt
