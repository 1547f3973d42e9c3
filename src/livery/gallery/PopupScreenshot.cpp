/*
 * Shows a skin or livery by having the shared 3D preview draw into a texture of the popup's own.
 * Assign spawns the plate at once and leaves the picture to the SetUp routine, which waits for the
 * layout to have a size. Hiding the popup runs ReleasePicture, which takes the texture, the turn
 * and the margin back off the preview. An opener sets ReopenTo or ReopenToLiveries before Assign,
 * and OnClose takes them to choose the next screen. Download saves a livery for the player and
 * then leaves through OnClose as well.
 */
#include "livery/gallery/PopupScreenshot.h"

#include <algorithm>
#include <cmath>

#include "framework/localization/Localization.h"
#include "framework/popups/PopupSystem.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/LHelp.h"
#include "game/controller/Game.h"
#include "game/profile/Card.h"
#include "game/profile/GamePlayer.h"
#include "garage/details/PopupCardDetails.h"
#include "garage/preview/CarView3D.h"
#include "garage/tiles/CardLabels.h"
#include "livery/LiveryConfig.h"
#include "livery/LiveryDataOperation.h"
#include "livery/LiverySetup.h"
#include "livery/editor/PopupLiveryEditor.h"
#include "livery/gallery/PopupLiveries.h"
#include "lobby/NamePlate.h"
#include "lobby/PopupDebugs.h"
#include "lobby/toolkit/ToastSystem.h"
#include "lobby/widgets/CanvasSafeAreas.h"
#include "online/CloudKit.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Format.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/texture/RenderTexture.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/scene/Routine.h"
#include "platform/scene/content/Assets.h"
#include "platform/ui/Rect.h"
#include "platform/ui/graphics/RawImage.h"
#include "shop/SkinData.h"

namespace vt {

VT_CLASS(PopupScreenshot, MPBehaviour, singleton, popup, SourceRect, TargetRect, Image3D, LoadingIndicator, PlateParent,
         DownloadLivery);
VT_METHODS(PopupScreenshot, Download, OnClose, FocusCameraOn, OnDrag, HoldChanged);

namespace {

using EKey = Localization::EKey;
using Livery = std::shared_ptr<LiverySetup>;

// A drag the length of the screen's height turns the car round once; one across its width tilts the camera by 60.
constexpr float kDragYawDegrees = -360;
constexpr float kDragPitchDegrees = 60;
constexpr float kViewSeconds = 0.5f;
constexpr float kHidesLoadingPage = -1;

/// One of the player's own liveries with this id, which is in decimal.
Livery OwnLivery(std::string_view idText) {
    const auto& own = LiveryDataOperation::LiveriesCache;
    // Ids are compared as text, so a skin name that is no number needs no parsing and finds
    // nothing.
    const auto found = std::ranges::find_if(own, [&](const Livery& l) { return std::to_string(l->ID) == idText; });
    return found == own.end() ? nullptr : *found;
}

}  // namespace

// The angles must be in the form that LocalEuler reports, because FocusCameraOn compares them for
// exact equality. The order is the one in which it steps through the views, and the last is where
// a freely moved camera goes.
const std::vector<PopupScreenshot::View>& PopupScreenshot::Views() {
    static const std::vector<View> views{
        {90, 350, -1}, {270, 350, -1}, {180, 325, 2.5f}, {45, 350, 0}, {0, 350, 0},
    };
    return views;
}

PopupScreenshot::View PopupScreenshot::ClosestView(float yaw, float pitch) {
    const int32_t index = PopupLiveryEditor::ClosestViewIndex(Views(), yaw, pitch);
    // A negative index means that no view was found, and gives a view of all zeros.
    return index < 0 ? View{} : Views()[index];
}

// The skin must not be null, as its name is read at once.
void PopupScreenshot::Assign(std::shared_ptr<SkinData> conf) {
    MPBehaviourOf::Assign(conf);
    const Livery livery = LiverySetup::Get(conf->SkinName, false);
    // Hidden until SetUp finds a shared livery, so that the button of an earlier photo does not
    // linger.
    DownloadLivery->SetActive(false);
    // The last photo's texture is gone; this one's is not made yet.
    Image3D->SetEnabled(false);
    SpawnPlate(*conf, livery.get());
    StartRoutine(SetUp(conf));

    popup.ShowDelegate = [] {
        CloudKit::ShowLoadingScreen(kHidesLoadingPage, false, "");
        Singleton<CarView3D>::DoIfNotNull([](CarView3D& view) { view.ResetView(); });
    };
    popup.HideDelegate = [this] {
        // Closed by the back key it leads nowhere, and leaves no way back to an opener that names none.
        ReopenTo = nullptr;
        ReopenToLiveries = false;
        ReleasePicture();
        CloudKit::ShowLoadingScreen(kHidesLoadingPage, CanvasSafeAreas::HasSafeAreas() && PopupDebugs::DrivingUIShown,
                                    "");
    };
}

// Runs on hiding and before each new picture, so repeated calls must do no harm: without a texture
// it returns before it touches the preview.
void PopupScreenshot::ReleasePicture() {
    if (!rt) {
        return;
    }
    Singleton<CarView3D>::DoIfNotNull([&](CarView3D& view) {
        // Only the photo shows the preview on its side, and the next screen turns no touches nor lays anything over
        // the picture.
        view.Flipped = false;
        view.ClearMargin = 0;
        // A camera whose texture is gone would draw onto the screen.
        if (view.ReplacementTexture == rt) {
            view.DropReplacementTexture();
        }
    });
    Destroy(std::exchange(rt, nullptr));
}

void PopupScreenshot::SpawnPlate(const SkinData& conf, const LiverySetup* livery) {
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    // The player's own plate goes on a skin that the player owns, unless the livery on it is a
    // shared one, which credits its author.
    if (player && player->OwnsSkin(&conf) && !(livery && livery->IsSocial())) {
        NamePlate::SpawnInto(*this, *this, PlateParent,
                             {.plateName = player->Plate, .userID = player->CloudKitID, .text = player->Name});
        return;
    }
    // The plate is the author's if the livery names one, then the skin's bundled one, then the
    // first default. The list of defaults must not be empty, or at(0) throws.
    std::string plateName = !conf.BundledPlate.empty() ? conf.BundledPlate : Game::settings().DefaultPlates.at(0);
    if (livery && !livery->AuthorPlate.empty()) {
        plateName = livery->AuthorPlate;
    }
    const std::string text =
        livery && !livery->AuthorName.empty() ? livery->AuthorName : CardLabels::NameText(conf.ForCar);
    NamePlate::SpawnInto(*this, *this, PlateParent, {.plateName = plateName, .text = text, .wordFilter = false});
}

// The skin is taken by value because the routine goes on over later frames and must keep it alive.
Routine PopupScreenshot::SetUp(std::shared_ptr<SkinData> conf) {
    co_await NextFrame();
    // The sides are exchanged for the turned frame: an area 1080 wide and 2000 high gives a frame
    // 2000 wide and 1080 high.
    TargetRect->SetSize({SourceRect->Height(), SourceRect->Width()});

    Livery livery = LiverySetup::Get(conf->SkinName, false);
    std::string skin = livery ? livery->skin : conf->SkinName;
    // The player's own livery with this id takes precedence over the one found by the general
    // lookup.
    if (const Livery own = OwnLivery(conf->SkinName)) {
        livery = own;
        skin = own->skin;
    }
    if (livery && livery->IsSocial()) {
        DownloadLivery->SetActive(true);
    }

    const Rect& frame = Image3D->GetRect();
    // The rectangle is held by reference, so each pass reads its current width. MakePicture
    // divides by that width and must not run before the layout has set it.
    while (frame.Width() <= 1) {
        co_await NextFrame();
    }
    MakePicture(frame.Size());

    const Ref<CarView3D> view = Singleton<CarView3D>::Instance();
    if (!view) {
        co_return;
    }
    // Compared before Assign below, which binds the preview to the new skin and would make the two
    // equal.
    const bool another = view->AssignedTo() != skin;
    view->LoadingUI = LoadingIndicator;
    if (livery) {
        view->SetLivery(livery, true);
    }
    // The camera gets its target before the car is assigned, and the image is switched on once it
    // has a texture to show.
    view->ReplacementTexture = rt;
    view->cam->target = rt;
    view->Assign(skin);
    view->Flipped = true;
    view->ClearMargin = PlateMargin();
    Image3D->SetTexture(view->cam->target);
    Image3D->SetEnabled(true);
    view->SetRendering(true);
    if (another) {
        view->ResetView();
    }
}

// The plate lies along the bottom of the photo and the heading along its top. The car's box keeps out of half the
// plate's height at both, which leaves the rounded body clear of them.
float PopupScreenshot::PlateMargin() const {
    const Rect& frame = Image3D->GetRect();
    const Ref<Rect> area = PlateParent->Get<Rect>();
    if (!area || frame.Height() <= 0) {
        return 0;
    }
    // Measured from the frame's bottom edge. A plate whose top lies at 200 in a frame 1000 high
    // gives 200 / 1000 / 2, a margin of 0.1. The clamp keeps it between nothing and half the
    // height.
    const float top = area->BoxIn(Image3D->GetNode()).max.y - frame.Box().min.y;
    return std::clamp(top / frame.Height() / 2, 0.f, 0.5f);
}

// As many pixels along the photo as the screen has along its height, with the samples that the preview's own pictures
// take.
void PopupScreenshot::MakePicture(Vec2 frameSize) {
    // The photo lies on its side, so its width runs along the screen's height. On a screen 2400
    // high, a frame of 2000 by 1000 gives a texture of 2400 by 1200.
    const int width = Screen::Height();
    const auto height = static_cast<int>(std::floor(frameSize.y * static_cast<float>(width) / frameSize.x));
    ReleasePicture();
    // The height is rounded down and could reach 0 for a very flat frame, so at least one pixel is
    // kept.
    rt = Assets::Create<RenderTexture>(width, std::max(height, 1));
    rt->filter = Texture::Filter::Smooth;
    rt->antiAliasing = CarView3D::TextureSamples(Graphics::GetQuality().antiAliasing, false);
}

void PopupScreenshot::Download() {
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    const std::shared_ptr<SkinData> conf = AssignedTo();
    const Livery found = conf ? LiverySetup::Get(conf->SkinName, false) : nullptr;
    if (!player || !found) {
        return;
    }

    // A livery that the player already has is used as it is. Otherwise a deep clone gets a new id,
    // so the shared livery keeps its own.
    Livery livery = OwnLivery(conf->SkinName);
    if (!livery) {
        livery = LHelp::DeepClone(found);
        livery->MakeIDUnique(player);
    }
    const std::shared_ptr<SkinData> skin = Game::settings().GetSkin(livery->skin);
    if (!skin) {
        return;
    }
    const auto& skins = Game::settings().Skins();
    // The ownership test below concerns the skin that names this base skin as its
    // BundledLiverySkin, not the base skin itself. The first match counts.
    const auto bundle =
        std::ranges::find_if(skins, [&](const auto& each) { return each->BundledLiverySkin == skin->SkinName; });
    const SkinData* bundleSkin = bundle == skins.end() ? nullptr : bundle->get();

    // The checks run before anything in the profile changes, so a refusal leaves the player as
    // they were and the photo open.
    if (!player->GetOwnedCard(skin->ForCar)) {
        ToastSystem::Show(Format(Game::localization->Get(EKey::NEEDTOOWN), CardLabels::NameText(skin->ForCar)));
        return;
    }
    if (!player->OwnsSkin(bundleSkin)) {
        ToastSystem::Show(
            Format(Game::localization->Get(EKey::NEEDTOOWNSKIN), CardLabels::SkinText(bundleSkin->SkinName)));
        return;
    }
    // With 3 slots, counts of 0 to 2 pass and 3 is refused.
    if (LiveryDataOperation::GetLiveryCountWithTheSpecifiedName(player, livery->skin) >=
        Game::settings().LiveryConfig->SkinSlots) {
        ToastSystem::Show(Format(Game::localization->Get(EKey::LIVERYNOEMPTYSLOT), CardLabels::NameText(skin->ForCar)));
        return;
    }

    // The base skin joins the player's skins once; the search keeps a second download from adding
    // it again.
    if (std::ranges::find(player->Skins, livery->skin) == player->Skins.end()) {
        player->Skins.push_back(livery->skin);
    }
    // The id is taken from the livery that the save returns, and the car wears it under that id in
    // decimal.
    if (const Livery saved = LiveryDataOperation::AddOrSaveLivery(player, livery, true, true)) {
        player->SetSkin(skin->ForCar, std::to_string(saved->ID));
    }
    player->AddActionCounter(1);
    NotifyChange(player);
    Unassign();
    OnClose();
    ToastSystem::Show(EKey::DONE);
}

void PopupScreenshot::OnClose() {
    // Both targets are taken before HideAll, because the hide handler clears them. Read
    // afterwards, they would be empty and closing would lead nowhere. A card wins over the gallery
    // when both are set.
    const std::shared_ptr<Card> card = std::exchange(ReopenTo, nullptr);
    const bool reopenLiveries = std::exchange(ReopenToLiveries, false);
    PopupSystem::HideAll();
    if (card) {
        Singleton<PopupCardDetails>::DoIfNotNull([&](PopupCardDetails& details) {
            details.Assign(card);
            details.popup.Show();
            details.DetailSkin();
        });
    } else if (reopenLiveries && Game::gamePlayer) {
        ShowPopup<PopupLiveries>(Game::gamePlayer);
    }
}

void PopupScreenshot::FocusCameraOn() {
    Singleton<CarView3D>::DoIfNotNull([](CarView3D& preview) {
        const auto& views = Views();
        // The last view is the answer for a camera that is panned or rests on no fixed view.
        View target = views.back();
        if (!PopupLiveryEditor::IsPanned(preview)) {
            const float yaw = preview.RotationParent->LocalEuler().y;
            const float pitch = preview.camParent->LocalEuler().x;
            const int32_t closest = PopupLiveryEditor::ClosestViewIndex(Views(), yaw, pitch);
            // The nearest view must match exactly, so a camera slightly off it, or still moving,
            // goes to the last view instead.
            if (closest >= 0 && views[closest].yaw == yaw && views[closest].pitch == pitch) {
                // The remainder wraps round: from yaw 90, the first view, it goes to yaw 270, and
                // from the last of the five back to the first.
                target = views[(closest + 1) % views.size()];
            }
        }
        preview.AnimateView(target.yaw, PopupLiveryEditor::SignedDegrees(target.pitch), target.zoom, false,
                            kViewSeconds);
    });
}

void PopupScreenshot::OnDrag(const PointerEvent& event) {
    Singleton<CarView3D>::DoIfNotNull([&](CarView3D& view) {
        // The preview zooms and pans by itself.
        view.ZoomPanning = true;
        // A zoom gesture also arrives as a drag, and turning the car at the same time would
        // disturb it. On a screen 2400 high, a plain drag of 600 along the height turns the car by
        // -90 degrees.
        if (PopupLiveryEditor::IsZoomGesture()) {
            return;
        }
        // The photo lies on its side, so the player's horizontal is the screen's height.
        view.Rotate(event.delta.y * kDragYawDegrees / static_cast<float>(Screen::Height()),
                    event.delta.x * kDragPitchDegrees / static_cast<float>(Screen::Width()));
    });
}

// Pressing needs nothing, as OnDrag switches ZoomPanning on itself; letting go switches it off
// again.
void PopupScreenshot::HoldChanged(bool held) {
    if (!held) {
        Singleton<CarView3D>::DoIfNotNull([](CarView3D& view) {
            view.Hold();
            view.ZoomPanning = false;
        });
    }
}

// The popup holds a single plate, so the target makes no difference here or in GetPlate.
void PopupScreenshot::SetPlate(Ref<NamePlate> held, Ref<Node> /*target*/) {
    plate = held;
}

Ref<NamePlate> PopupScreenshot::GetPlate(Ref<Node> /*target*/) const {
    return plate;
}

}  // namespace vt
