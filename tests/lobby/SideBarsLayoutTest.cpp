/*
 * Lays out the lobby on several screen shapes in both editions and checks that the buttons at its
 * sides stay apart, on the page and large enough to tap. Each pass sets a league and a screen
 * size, enters the lobby, in some cases forces every shortcut to show, and then collects the
 * visible parts as boxes in screen pixels. ExpectClear compares these boxes with each other and
 * with the neighbouring widgets.
 */
#include <string>
#include <vector>

#include <fmt/format.h>

#include "events/TrophyHuntButton.h"
#include "lobby/navigation/SpecialListItem.h"
#include "platform/core/date/WallClock.h"
#include "platform/render/Screen.h"
#include "platform/ui/Rect.h"
#include "platform/ui/graphics/Image.h"
#include "tests/support/LobbyTest.h"

namespace vt {
namespace {

/// A drawn part of the lobby, in screen pixels, and the button that it belongs to.
struct Part {
    // The button's name and the part's name joined by "/", as in "Inbox/Timer". ExpectClear tells
    // the kinds of part apart by this ending.
    std::string name;
    Box2 box;
    // Parts with the same pointer belong to one button. It is null for neighbours and must not
    // outlive the lobby's nodes.
    const Node* button = nullptr;
};

bool Overlap(const Box2& a, const Box2& b) {
    // Edges that touch are not an overlap, nor is what rounding makes of them.
    constexpr float kTolerancePixels = 0.5f;
    // The size of the common area, negative along an axis where there is a gap. Boxes that span 0
    // to 10 and 9 to 20 share 1 pixel, which counts if the other axis is shared too; from 9.6 it
    // would be 0.4 and be ignored.
    const Vec2 shared = glm::min(a.max, b.max) - glm::max(a.min, b.min);
    return shared.x > kTolerancePixels && shared.y > kTolerancePixels;
}

std::string Describe(const Part& part) {
    return fmt::format("{} from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", part.name, part.box.min.x, part.box.min.y,
                       part.box.max.x, part.box.max.y);
}

struct Size {
    int width, height, notch;
};

class SideBarsLayout : public LobbyTest, public testing::WithParamInterface<Edition> {
protected:
    SideBarsLayout() : LobbyTest(GetParam()) {}

    void EnterOnScreen(Size size) {
        // Size and insets are set before the lobby is entered, so its first layout already uses
        // them.
        Screen::SetSize(size.width, size.height);
        Screen::SetInsets({0, 0}, {0, static_cast<float>(size.notch)});
        EnterLobby();
    }

    /// Every shortcut shows, with the longest countdown and a badge: more than any one profile has at once.
    /// The lobby's ticker binds the real entries again each second, so this goes on until a frame keeps them.
    void ShowEveryShortcut() {
        // The spare half hour keeps the time left above 27 days and 23 hours while the frames run.
        const DateTime end = WallClock::Now() + TimeSpan::FromHours(27 * 24 + 23.5);
        for (int attempt = 0; attempt < 3 && CountShown() < std::ssize(lobby->specialItems); ++attempt) {
            for (const Ref<SpecialListItem>& item : lobby->specialItems) {
                // The item's own entry is changed and then assigned again, since the item must
                // draw the new values.
                const std::shared_ptr<SpecialListData> entry = item->AssignedTo();
                entry->Enabled = entry->Badge = true;
                entry->EndTime = end;
                if (!entry->OnClick) {
                    entry->OnClick = [] {};
                }
                item->Assign(entry);
                item->GetNode().SetActive(true);
            }
            // A shortcut counts as shown only if its parents are active too, so the bars have to
            // be switched on with it.
            for (const char* bar : {"MainPage/LeftBar", "MainPage/RightBar"}) {
                NodeAt(bar)->SetActive(true);
            }
            RunFrames();
        }
        ASSERT_EQ(CountShown(), std::ssize(lobby->specialItems));
    }

    std::ptrdiff_t CountShown() const {
        return std::ranges::count_if(lobby->specialItems,
                                     [](const Ref<SpecialListItem>& item) { return item->GetNode().IsActiveInTree(); });
    }

    std::vector<Part> SideButtonParts() const {
        std::vector<Part> parts;
        const auto add = [&](const std::string& name, const Node& node, const Node& button) {
            if (node.IsActiveInTree()) {
                parts.push_back({button.Name() + "/" + name, node.Get<Rect>()->ScreenBox(), &button});
            }
        };
        // The order matters: a button's icon must come before its timer, because ExpectClear looks
        // for that pair in this order.
        for (const Ref<SpecialListItem>& item : lobby->specialItems) {
            const Node& button = item->GetNode();
            add("Button", button, button);
            add("Icon", item->Icon->GetNode(), button);
            add("Timer", *item->TimeLeftObject, button);
            add("Badge", *item->Badge, button);
        }
        // This button is not one of the special items and is added separately.
        add("Button", lobby->TrophyHuntButton->GetNode(), lobby->TrophyHuntButton->GetNode());
        return parts;
    }

    /// What the side buttons must stay clear of: the ranking chip on the tab bar, and the widgets of the race and of
    /// the running effects between the bars.
    static std::vector<Part> Neighbours() {
        std::vector<Part> parts;
        for (const char* path : {"SocialPageTab/Rank", "LeagueWidget/Stage", "LeagueWidget/Race", "MainPage/Effects"}) {
            if (IsShown(path)) {
                parts.push_back({path, NodeAt(path)->Get<Rect>()->ScreenBox()});
            }
        }
        return parts;
    }

    // The layout is 750 units wide. A 720-pixel screen gives 0.96 pixels per unit, a 1080-pixel
    // one 1.44.
    static float PixelsPerUnit() { return static_cast<float>(Screen::Width()) / 750; }

    void ExpectClear(const std::string& context) const {
        const std::vector<Part> parts = SideButtonParts();
        const std::vector<Part> neighbours = Neighbours();
        const Box2 page = NodeAt("Swiper")->Get<Rect>()->ScreenBox();
        for (size_t i = 0; i < parts.size(); ++i) {
            const Part& part = parts[i];
            // Two opposite corners are enough, because both boxes are parallel to the axes.
            EXPECT_TRUE(page.Contains(part.box.min) && page.Contains(part.box.max))
                << context << Describe(part) << " is cut off by the page";
            if (part.name.ends_with("/Button")) {
                constexpr float kLeastTapUnits = 88;
                // The shorter side counts, with half a unit allowed for rounding. At 0.96 pixels
                // per unit, 87.5 units are 84 pixels.
                EXPECT_GE(glm::min(part.box.Width(), part.box.Height()) / PixelsPerUnit(), kLeastTapUnits - 0.5f)
                    << context << Describe(part);
            }
            for (size_t j = i + 1; j < parts.size(); ++j) {
                const Part& other = parts[j];
                // Parts of one button may cover each other, as a badge does on its button. The
                // exception is the timer, which must leave its own icon free.
                const bool ownTimerOverIcon =
                    part.button == other.button && part.name.ends_with("/Icon") && other.name.ends_with("/Timer");
                if (part.button != other.button || ownTimerOverIcon) {
                    EXPECT_FALSE(Overlap(part.box, other.box))
                        << context << Describe(part) << " and " << Describe(other);
                }
            }
            for (const Part& neighbour : neighbours) {
                EXPECT_FALSE(Overlap(part.box, neighbour.box))
                    << context << Describe(part) << " and " << Describe(neighbour);
            }
        }
    }
};

TEST_P(SideBarsLayout, NoTwoSideButtonsNorTheirTimersAndBadgesOverlapFromSixteenToNineteenAndAHalfByNine) {
    struct Case {
        Size size;
        int league;
        bool everyShortcut;
    };
    // 720 by 1280 is 16:9, while 720 by 1560 and 1080 by 2340 are both 19.5:9, the latter with a
    // notch. The low leagues show the shortcuts that the profile really has; league 25 is used
    // with all of them forced on.
    for (const auto& [size, league, everyShortcut] :
         {Case{{720, 1280, 0}, 1, false}, Case{{720, 1280, 0}, 8, false}, Case{{720, 1560, 0}, 8, false},
          Case{{720, 1280, 0}, 25, true}, Case{{720, 1560, 0}, 25, true}, Case{{1080, 2340, 130}, 25, true}}) {
        SetLeague(league);
        player->CloudKitID = "me";
        EnterOnScreen(size);
        // The layout gets two frames to settle before boxes are read or shortcuts forced.
        RunFrames(2);
        if (everyShortcut) {
            ShowEveryShortcut();
        }
        const std::string context = fmt::format("{}x{} in league {}: ", size.width, size.height, league);
        ExpectClear(context);
        Destroy(NodeAt("MetaGame"));
        RunFrames();
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, SideBarsLayout, testing::Values(Edition::Global, Edition::China),
                         [](const testing::TestParamInfo<Edition>& info) {
                             // GoogleTest builds test names from this, so each edition needs a
                             // distinct name made of letters, digits or underscores.
                             return info.param == Edition::China ? "China" : "Global";
                         });

}  // namespace
}  // namespace vt
