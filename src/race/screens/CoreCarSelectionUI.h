#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "platform/core/math/Color.h"

namespace vt {

class Animator;
class Camera;
class CardDetail;
class CarSelectionItem;
class GamePlayer;
class Image;
class LineRenderer;
class Material;
class PartSetGroup;
class PartSlotsGroup;
class RawImage;
class Rect;
class RenderTexture;
class Text;
class Track;
class UpgradeIndicatorUI;
struct Card;
struct MinimapFrame;
struct PartSet;
struct PointerEvent;

/// The car choice before a race. The chosen card goes to ZoneRace::PlayerCard, and the race goes on once `Ready` is
/// set. Confirming a league race spends its energy and books it as lost, until the result says otherwise.
class CoreCarSelectionUI final : public MPBehaviourOf<std::shared_ptr<GamePlayer>> {
public:
    /// The chosen car is below the league's least score. It lasts across scenes, until the next car is shown.
    static inline bool Underpowered = false;
    static inline int32_t LeagueRacesInSession = 0;

    Ref<Text> SelectedCarNameText;
    Ref<Text> NameText;
    Ref<Text> LevelText;
    Ref<Text> RankText;
    Ref<Text> TypeText;
    Ref<Image> RankIcon;
    Ref<Image> TypeIcon;
    Ref<RawImage> Image3D;
    Ref<Node> LoadingObject;  ///< an Image, on which the car's picture stands in until its model has loaded
    Ref<PartSlotsGroup> PartSlots;
    Ref<UpgradeIndicatorUI> UpgradeIndicator;
    std::array<Ref<CardDetail>, 4> Details;
    Ref<Node> GoButton;

    Ref<Node> TipGroup;
    Ref<Text> TipText;
    Ref<Animator> UnderpowerGroup;  ///< bool Show
    Ref<Text> UnderpowerText;
    Ref<Image> UnderpowerIcon;

    Ref<Node> PartSetHeader;
    Ref<Text> PartSetName;
    std::array<Ref<Node>, 2> PartTabsParts;     ///< the cars' tab: closed, and open
    std::array<Ref<Node>, 2> PartTabsPartSets;  ///< the part sets' tab: closed, and open
    Ref<Node> CarList;
    Ref<Node> PartSetList;

    Ref<Rect> StaticControlsSetup;
    Ref<Rect> StaticControlsIndicator;

    // The minimap, which is drawn once for each road that is laid.
    Ref<Camera> MinimapCamera;  ///< draws the layer "Minimap", on which its children lie
    Ref<Node> Minimap;          ///< the popup and the shade behind it, which the player opens and closes
    Ref<Rect> MinimapPopup;     ///< square, or twice as high as wide for a tall map
    Ref<RawImage> MinimapImage;
    Ref<RawImage> MinimapGrid;  ///< a repeating texture, as many times higher as the map is
    Ref<Material> MinimapMaterial;
    Ref<Rect> MinimapMarker;  ///< anchored at the lower left of its parent, which it shows the start in

    // Run-time state.
    std::vector<Ref<CarSelectionItem>> cars;
    bool Ready = false;
    std::shared_ptr<Card> Selected;
    std::shared_ptr<PartSet> SelectedPartSet;

    /// The cloud save never holds a race back.
    static bool CloudKitLock() { return false; }
    static bool ShouldCheckCloudkit() { return false; }

    /// The cars that the player may choose for the current game mode, in the order of the list.
    static std::vector<std::shared_ptr<Card>> OfferedCars(const GamePlayer& player);

    void Assign(std::shared_ptr<GamePlayer> player) override;
    void BindCar(std::shared_ptr<Card> card);
    void Bind3DView() const;
    void BindPartSets(const std::shared_ptr<GamePlayer>& player);
    void BindGoText(bool animate) const;
    /// Once the road is laid.
    void RenderMinimap();

    void OnReady();
    void OnBack() const;
    void OnGoToMetagame() const;
    void SwitchToPartSets();
    void SwitchToCars();
    void SwitchMinimap() const;
    void DisableMinimap() const;
    void OnDrag(const PointerEvent& pointer) const;
    void HoldChanged(bool held) const;
    void ScrollChanged(Vec2 position) const;

    // The placing of the static steering wheel.
    void OnStaticControls() const;
    void OnStaticControlsPlace(const PointerEvent& pointer) const;
    void OnStaticControlsReset() const;
    void OnStaticControlsBack() const;

private:
    VT_DESCRIBED;

    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void ChooseFirstCar();
    void ShowStats(const Card& card) const;
    void WarnIfUnderpowered(const Card& card) const;
    void ListPartSets(const GamePlayer& player);
    void PlaceWheel(Vec2 place) const;
    void ShowWheelPlace() const;

    void ClearMinimap();
    void MakeMinimapTexture(bool tall);
    /// The stretch of a road from x to y on its main path.
    Ref<LineRenderer> AddMinimapLine(const MinimapFrame& frame, const Track& road, Vec2 stretch, float width,
                                     Color first, Color last);
    void PlaceMinimapMarker(const LineRenderer& stretch) const;

    static constexpr float kFirstMinimapZ = 10;

    Singleton<CoreCarSelectionUI> singleton{{.DisableAtWake = true}};

    std::vector<Ref<PartSetGroup>> partSets;
    std::shared_ptr<PartSet> ownParts;  ///< the set of what `setForCar` has installed
    std::shared_ptr<Card> setForCar;
    bool PartSetsSectionSelected = false;

    Ref<RenderTexture> minimapTex;
    std::vector<Ref<Node>> minimapLines;
    float minimapZ = kFirstMinimapZ;  ///< in front of the camera, for the next line, which lies over those before it

    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

}  // namespace vt
