#include "platform/core/math/Box2.h"
#include "platform/render/Graphics.h"
#include "platform/render/Window.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/scene/LineRenderer.h"
#include "platform/render/texture/RenderTexture.h"
#include "platform/scene/Layers.h"
#include "platform/ui/Rect.h"
#include "platform/ui/graphics/RawImage.h"
#include "race/screens/CoreCarSelectionUI.h"
#include "race/screens/MinimapFrame.h"
#include "race/track/Track.h"
#include "tests/support/GraphicsTest.h"
#include "tests/support/RaceTest.h"

namespace vt {
namespace {

constexpr float kRoadGrey = 0.8f * 0.9f;  ///< drawn over nothing, the road's colour keeps its share of its alpha

/// The first race of the coast, whose roads run far along z, and its car choice with the map drawn.
class Minimap : public RaceTest {
protected:
    void SetUp() override { Load({}); }

    static CoreCarSelectionUI& Screen() { return *Singleton<CoreCarSelectionUI>::Instance(); }

    static std::vector<Ref<LineRenderer>> Lines() {
        return Screen().MinimapCamera->GetNode().GetAllInChildren<LineRenderer>();
    }

    static Ref<Texture> Map() { return Screen().MinimapImage->GetTexture(); }

    /// The map's colour where the camera sees a point of a line, or a point given in shares of the picture.
    static Color ColorAt(const LineRenderer& line, Vec3 point) {
        return ColorAt(Vec2(Screen().MinimapCamera->WorldToViewport(line.GetNode().PointToWorld(point))));
    }

    static Color ColorAt(Vec2 viewport) {
        const Picture& picture = Map()->Pixels();
        const glm::ivec2 pixel(viewport.x * static_cast<float>(picture.width),
                               (1 - viewport.y) * static_cast<float>(picture.height));
        return Color::FromBytes(picture.At(pixel.x, pixel.y));
    }

    Window window{{.kind = Window::Kind::Offscreen}};
};

bool IsRoadGrey(Color color) {
    return std::abs(color.r - color.g) < 0.02f && std::abs(color.g - color.b) < 0.02f && color.r > kRoadGrey - 0.02f &&
           color.a > 0.85f;
}

}  // namespace

TEST(MinimapFrame, IsTallOnlyWhenTheRoadsRunMoreThanHalfAgainAsFarAlongZ) {
    struct Case {
        Vec2 size;
        bool tall;
        float scale;  ///< the larger of the half depth and, on a tall map, the whole width
    };
    for (const auto& [size, tall, scale] : {Case{{100, 150}, false, 75}, Case{{100, 151}, true, 100},
                                            Case{{100, 300}, true, 150}, Case{{300, 100}, false, 150}}) {
        const MinimapFrame frame = MinimapFrame::Around(Box2::FromSize({-20, 40}, size));
        EXPECT_EQ(frame.tall, tall) << size.x << " x " << size.y;
        EXPECT_FLOAT_EQ(frame.scale, scale) << size.x << " x " << size.y;
    }

    // The map is turned half round, so the corner of least x and z is at its upper right. Height plays no part.
    const MinimapFrame frame = MinimapFrame::Around(Box2::FromSize({-20, 40}, {100, 150}));
    const Vec3 corner = frame.Place({-20, 7, 40}, 3);
    EXPECT_FLOAT_EQ(corner.x, 50.f / 75);
    EXPECT_FLOAT_EQ(corner.y, 1);
    EXPECT_FLOAT_EQ(corner.z, 3);
}

TEST_F(Minimap, ShowsEachRoadWithTheRaceOverItFromGreenToYellowAndMarksItsStart) {
    CoreCarSelectionUI& screen = Screen();
    const std::vector<Ref<LineRenderer>> lines = Lines();
    ASSERT_EQ(lines.size(), Race().Tracks.size() + Race().Segments.size() + 1) << "one for each road, and the race";
    for (const Ref<LineRenderer>& line : lines) {
        EXPECT_EQ(line->GetNode().Layer(), Layers::Named("Minimap"));
    }
    EXPECT_FALSE(screen.MinimapCamera->IsEnabled()) << "it draws once";

    // The coast's roads run far along z.
    EXPECT_EQ(Map()->Size(), Vec2(256, 512));
    EXPECT_FLOAT_EQ(screen.MinimapPopup->Height(), 2 * screen.MinimapPopup->Width());
    EXPECT_FLOAT_EQ(screen.MinimapGrid->Uv().Height(), 2 * screen.MinimapGrid->Uv().Width());

    const LineRenderer& race = *lines.back();
    const std::vector<Vec3>& raced = race.points;
    const Color start = ColorAt(race, (raced[0] + raced[1]) / 2.f);
    const Color end = ColorAt(race, (raced[raced.size() - 2] + raced.back()) / 2.f);
    EXPECT_TRUE(start.g > 0.9f && start.r < 0.15f && start.b < 0.1f) << start.ToText();
    EXPECT_TRUE(end.g > 0.9f && end.r > 0.85f && end.b < 0.1f) << end.ToText();

    // Away from the race, the other road is grey.
    const LineRenderer& other = *lines.at(Race().Tracks.at(0) == Race().CurrentTrack ? 1 : 0);
    const auto isAwayFromTheRace = [&](Vec3 point) {
        return std::ranges::none_of(raced, [&](Vec3 on) { return glm::distance(Vec2(on), Vec2(point)) < 0.05f; });
    };
    const auto away = std::ranges::find_if(other.points, isAwayFromTheRace);
    ASSERT_NE(away, other.points.end());
    EXPECT_TRUE(IsRoadGrey(ColorAt(other, *away))) << ColorAt(other, *away).ToText();

    // The marker stands where the texture shows the start, in the picture's own shares.
    const Vec2 marked = screen.MinimapMarker->AnchoredPosition() / screen.MinimapMarker->Parent()->Size();
    const Vec2 expected(screen.MinimapCamera->WorldToViewport(race.GetNode().PointToWorld(raced.front())));
    EXPECT_NEAR(marked.x, expected.x, 1e-4f);
    EXPECT_NEAR(marked.y, expected.y, 1e-4f);
    EXPECT_GT(ColorAt(marked).a, 0.85f) << "on a road";

    screen.Minimap->SetActive(true);
    SaveShot(Graphics::Screenshot(), "minimap");
}

TEST_F(Minimap, ARoadLaidAgainReplacesTheMapAndTheScreenTakesItsTextureAlongWhenItGoes) {
    const Ref<Texture> first = Map();
    const size_t lineCount = Lines().size();

    Screen().RenderMinimap();
    RunFrames();
    EXPECT_FALSE(first);
    EXPECT_EQ(Lines().size(), lineCount);
    EXPECT_EQ(Lines().front()->points.front().z, 10) << "the depths start again";

    const Ref<Texture> second = Map();
    Destroy(Screen().GetNode());
    RunFrames();
    EXPECT_FALSE(second);
}

}  // namespace vt
