#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"
#include "livery/editor/LiveryEditing.h"
#include "platform/core/math/Vector.h"
#include "platform/ui/pointer/Handlers.h"

namespace vt {

class CarView3D;
class Grid;
class HSnapSwiping;
class LayerItemUI;
class LiveryPal;
class LiveryPalItem;
class LiverySection;
class LiveryEditorButton;
class PaginationHelper;
class RectMask;
class RawImage;
class RenderTexture;
class Text;
class Toggle;
class TransformControls;
struct LiveryInstance;
struct LiverySetup;
struct LiveryType;

/// The popup in which the player paints one livery: a stack of stickers over the skin's special colours, on the 3D
/// car. The editing itself is LiveryEditing's; this draws it, keeps the livery as the first draft, and leads out
/// through the save popup.
///
///     ShowPopup<PopupLiveryEditor>(livery);
class PopupLiveryEditor final : public MPBehaviourOf<std::shared_ptr<LiverySetup>> {
public:
    enum class ButtonIdx : int32_t { Delete, Duplicate, LayerDown, LayerUp, Mirror, Hide, Flip };

    /// A fixed camera view, and where a sticker added from it lands.
    struct View {
        Vec2 mapPoint;  ///< on the livery map, in shares of its size
        float yaw = 0;
        float pitch = 0;
        float zoom = 0;
        float stickerRotation = 0;  ///< degrees
    };

    Singleton<PopupLiveryEditor> singleton;
    PopupCapability<PopupLiveryEditor> popup;

    OptionalRef<vt::PaginationHelper> PageHelper;  ///< the tabs of the panel's pages
    OptionalRef<vt::HSnapSwiping> HSnapSwiping;    ///< the panel's pages, "PatternsScroll" and "Colors" among them
    OptionalRef<RectMask> MaskToEnable;
    OptionalRef<Node> LoadingIndicator;
    Ref<RawImage> Image3D;
    Ref<Toggle> ScaleLock;
    std::vector<Ref<TransformControls>> Controls;
    std::vector<Ref<Node>> ScaleLockObjects;  ///< [shown while locked, shown while not]
    OptionalRef<Node> PatternNotApplicable;   ///< covers the stickers while a special colour is the active layer
    Ref<Node> TransformNotApplicable;
    Ref<Text> LayerCountText;
    std::vector<Ref<LiveryEditorButton>> Buttons;  ///< by ButtonIdx
    Ref<LiveryEditorButton> UndoButton;
    Ref<LiveryEditorButton> AddButton;
    OptionalRef<LiveryEditorButton> PlaybackButton;     ///< debug builds only
    std::vector<Ref<LiveryEditorButton>> ColorHistory;  ///< as many as the history keeps
    OptionalRef<LiveryEditorButton> Palette;            ///< opens and closes the palette grid
    OptionalRef<Grid> Palettes;                         ///< the active sticker's colour schemes
    int32_t UndoDepth = static_cast<int32_t>(LiveryEditing::kDefaultUndoDepth);
    int32_t PalettesColumnCount = 7;  ///< the most columns of the palette grid

    // Run-time state.
    std::vector<Ref<LiverySection>> liverySections;  ///< one for each category of stickers
    std::vector<Ref<LayerItemUI>> layers;            ///< one row for each layer, ordered on screen as the layers are
    std::vector<Ref<LiveryPalItem>> palettes;
    bool showingStyles = false;  ///< the palette grid is open

    /// Forgets the draft of the livery being edited, so that the next start does not offer it again.
    static void ClearDrafts();
    /// Brings back the car's details on its skins, where the studio was opened from.
    static void BackToCarDetails();

    static const std::vector<View>& Views();
    /// The view whose camera direction is nearest to that of this yaw and pitch; ties go to the earlier one.
    static View ClosestView(float yaw, float pitch);
    /// The view whose place on the map is nearest to `at`, in shares of the map; ties go to the earlier one.
    static View NearestView(Vec2 at);
    /// Position codes and a rotation code for a sticker added while the camera looks from there.
    static LiveryInstance ClosestViewPosition(float yaw, float pitch);
    /// Whether the fingers on the preview zoom and pan rather than turn the car: two of them, or the mouse with Shift
    /// or Control held.
    static bool IsZoomGesture();
    /// Whether the preview's pivot has been moved away from the car.
    static bool IsPanned(const CarView3D& view);
    /// The angle in degrees between the directions that the camera looks in from two views.
    static float AngleBetweenViews(float yaw, float pitch, float otherYaw, float otherPitch);
    /// The index of the view among `views` (anything with a yaw and a pitch) whose camera direction is nearest to that
    /// of this yaw and pitch, or -1 for none; ties go to the earlier one.
    template <typename ViewList>
    static int32_t ClosestViewIndex(const ViewList& views, float yaw, float pitch) {
        int32_t best = -1;
        float bestAngle = 0;
        for (int32_t i = 0; i < static_cast<int32_t>(std::size(views)); ++i) {
            const float angle = AngleBetweenViews(views[i].yaw, views[i].pitch, yaw, pitch);
            if (best < 0 || angle < bestAngle) {
                best = i;
                bestAngle = angle;
            }
        }
        return best;
    }
    /// An angle brought into -180 to 180 degrees, the form in which the preview takes a pitch.
    static float SignedDegrees(float degrees);
    /// The size in pixels of the texture that the preview draws the studio's car into: as wide as the screen, in the
    /// proportions of the image that shows it.
    static std::array<int, 2> CameraTextureSize(Vec2 imageSize, int screenWidth);

    void Assign(std::shared_ptr<LiverySetup> livery) override;
    const LiveryEditing& Editing() const { return editing; }

    void AddLayer();
    void DuplicateLayer();
    void DeleteLayer();
    void LayerUp();
    void LayerDown();
    void SwitchMirror();
    void HideLayer();
    void SwitchFlip();
    void UseColorHistory(int32_t id);
    void PushColorHistory();
    void Undo();
    void RegisterUndo();
    void OnToggle();
    /// The close button asks with `showDiscard`; the save button without.
    void OnClose(bool showDiscard);
    void SelectLayer(const std::shared_ptr<LiveryInstance>& layer, bool blink);
    void PickSticker(const LiveryType& type);
    void PickPalette(const Ref<LiveryPal>& palette);
    /// Opens or closes the palette grid.
    void OnPalette();
    /// The pages move: the palette grid makes way.
    void StartedSwiping();

    /// Debug builds: paints the livery again before the player's eyes, sticker by sticker from the bottom up.
    void OnPlayback();
    void OnView();
    void FocusCameraOn(bool cycle);
    void OnDrag(const PointerEvent& event);
    void HoldChanged(bool held);
    /// Shows the ground lights in the colour of their layer while it is the active one.
    void ShowGroundLight();
    /// Draws the active layer's row again, as a colour handle changes it.
    void RedrawActiveRow() const;

private:
    void OnDestroy() override;
    void Redraw();
    void DrawButtons();
    void DrawColorHistory();
    void DrawPalettes();
    /// Turns the panel to a page at once, its list at the top.
    void TurnTo(std::string_view page) const;
    Routine ScrollPickerTo(int32_t stickerId);
    Routine Playback(std::shared_ptr<LiverySetup> original);
    /// Brings one layer from white and unturned at its view to the sticker that it copies.
    Routine PlayBackSticker(std::shared_ptr<LiveryInstance> layer, LiveryInstance target);
    void KeepAsDraft() const;
    void OnShown();
    void OnHidden();
    Routine SetUpPreview();
    void MakeCameraTexture();
    Routine Blink();

    LiveryEditing editing;
    Ref<RenderTexture> rt;         ///< what the preview draws the car into, kept while the studio lives
    Ref<RenderTexture> liveryTex;  ///< the livery as the car wears it here
    RoutineHandle settingUp;
    RoutineHandle blinking;
    RoutineHandle playback;
};

}  // namespace vt
