#include <vector>

#include "framework/utilities/CodeExtensions.h"
#include "platform/core/math/Box2.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/scene/LineRenderer.h"
#include "platform/render/texture/RenderTexture.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Node.h"
#include "platform/ui/Rect.h"
#include "platform/ui/graphics/RawImage.h"
#include "race/ZoneRace.h"
#include "race/screens/CoreCarSelectionUI.h"
#include "race/screens/MinimapFrame.h"
#include "race/track/Track.h"

// The minimap: the scene's roads, drawn once into a texture when the race's road is laid, with the stretch of the race
// over them from green at the start to yellow at the end.

namespace vt {
namespace {

constexpr int kMapPixels = 512;      ///< high, and wide unless the map is tall
constexpr float kRoadWidth = 0.01f;  ///< the map is 2 high
constexpr float kRaceWidth = 0.015f;
constexpr Color kRoadColor{0.8f, 0.8f, 0.8f, 0.9f};
constexpr Color kStartColor{0, 1, 0, 1};
constexpr Color kFinishColor{1, 1, 0, 1};
constexpr float kLineSpacing = 0.1f;  ///< each line lies this much nearer to the camera than the one before

}  // namespace

void CoreCarSelectionUI::RenderMinimap() {
    const Ref<ZoneRace> race = Singleton<ZoneRace>::Instance();
    if (!race) {
        return;
    }

    std::vector<Ref<Track>> roads = race->Tracks;
    roads.insert(roads.end(), race->Segments.begin(), race->Segments.end());
    const MinimapFrame frame = MinimapFrame::Around(roads);

    ClearMinimap();
    MakeMinimapTexture(frame.tall);
    for (const Ref<Track>& road : roads) {
        AddMinimapLine(frame, *road, {0, 1}, kRoadWidth, kRoadColor, kRoadColor);
    }
    const Track& raced = *race->CurrentTrack;
    const Ref<LineRenderer> stretch =
        AddMinimapLine(frame, raced, raced.FinalStartEnd, kRaceWidth, kStartColor, kFinishColor);

    MinimapImage->SetTexture(minimapTex);
    MinimapCamera->RenderNow();
    PlaceMinimapMarker(*stretch);
    MinimapCamera->SetEnabled(false);
}

void CoreCarSelectionUI::SwitchMinimap() const {
    Minimap->SetActive(!Minimap->IsActive());
}

void CoreCarSelectionUI::DisableMinimap() const {
    Minimap->SetActive(false);
}

void CoreCarSelectionUI::OnDestroy() {
    MPBehaviour::OnDestroy();
    Destroy(minimapTex);
}

// A road that is laid again, after a restart, replaces the map of the one before. The old lines go at the end of the
// frame, so they are hidden at once, or the camera would draw them into the new map.
void CoreCarSelectionUI::ClearMinimap() {
    for (const Ref<Node>& line : minimapLines) {
        SetActiveIfNeeded(line, false);
        Destroy(line);
    }
    minimapLines.clear();
    minimapZ = kFirstMinimapZ;
    Destroy(std::exchange(minimapTex, {}));
}

void CoreCarSelectionUI::MakeMinimapTexture(bool tall) {
    const int height = tall ? 2 : 1;
    minimapTex = Assets::Create<RenderTexture>(kMapPixels / height, kMapPixels);
    MinimapCamera->target = minimapTex;

    MinimapPopup->SetHeight(MinimapPopup->Width() * static_cast<float>(height));
    const Box2 uv = MinimapGrid->Uv();
    MinimapGrid->SetUv(Box2::FromSize(uv.min, {uv.Width(), uv.Width() * static_cast<float>(height)}));
}

Ref<LineRenderer> CoreCarSelectionUI::AddMinimapLine(const MinimapFrame& frame, const Track& road, Vec2 stretch,
                                                     float width, Color first, Color last) {
    const Ref<Node> node = Node::Create("Line", MinimapCamera->GetNode());
    node->SetLayer(Layers::Named("Minimap"));
    minimapLines.push_back(node);

    const Ref<LineRenderer> line = node->Add<LineRenderer>();
    line->materials = {MinimapMaterial};
    line->castShadows = CastShadows::Off;
    line->width = width;
    line->color = first;
    line->endColor = last;
    line->loop = road.Loop;
    line->points = frame.Trace(road, stretch.x, stretch.y, minimapZ);
    minimapZ -= kLineSpacing;
    return line;
}

// The marker's parent shows the whole of the camera's picture.
void CoreCarSelectionUI::PlaceMinimapMarker(const LineRenderer& stretch) const {
    const Vec3 start = stretch.GetNode().PointToWorld(stretch.points.front());
    const Vec2 viewport(MinimapCamera->WorldToViewport(start));
    MinimapMarker->SetAnchoredPosition(viewport * MinimapMarker->Parent()->Size());
}

}  // namespace vt
