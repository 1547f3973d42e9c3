/*
 * Runs the livery studio around one LiveryEditing, which holds the livery, the active layer and
 * the undo history. Button handlers change that state and finish with ReAssign, while Assign binds
 * a livery and has Redraw rebuild buttons, rows, palettes and the renderer's texture from it, then
 * store the draft. Showing the popup starts a routine that waits for the 3D car and dresses it in
 * the editor's texture; hiding it stops that routine. Closing either returns straight to the car
 * details or hands the livery to the save popup.
 */
#include "livery/editor/PopupLiveryEditor.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "car/Car.h"
#include "framework/localization/Localization.h"
#include "framework/popups/PopupSystem.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/controller/Game.h"
#include "game/localdata/LowImportantData.h"
#include "game/profile/GamePlayer.h"
#include "garage/PaginationHelper.h"
#include "garage/details/PopupCardDetails.h"
#include "garage/preview/CarView3D.h"
#include "livery/LiveryCollection.h"
#include "livery/LiveryConfig.h"
#include "livery/LiveryDataOperation.h"
#include "livery/LiveryPal.h"
#include "livery/LiveryRenderer.h"
#include "livery/LiverySetup.h"
#include "livery/editor/LayerItemUI.h"
#include "livery/editor/LiveryEditorButton.h"
#include "livery/editor/LiveryItemUI.h"
#include "livery/editor/LiveryPalItem.h"
#include "livery/editor/LiverySection.h"
#include "livery/editor/PopupSaveLivery.h"
#include "livery/editor/TransformControls.h"
#include "lobby/toolkit/swiper/HSnapSwiping.h"
#include "platform/core/json/Json.h"
#include "platform/core/log/Console.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/texture/RenderTexture.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Time.h"
#include "platform/scene/content/Assets.h"
#include "platform/ui/Rect.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/Masks.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollArea.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/Grid.h"

namespace vt {

VT_CLASS(PopupLiveryEditor, MPBehaviour, singleton, popup, PageHelper, HSnapSwiping, MaskToEnable, LoadingIndicator,
         Image3D, ScaleLock, Controls, ScaleLockObjects, PatternNotApplicable, TransformNotApplicable, LayerCountText,
         Buttons, UndoButton, AddButton, PlaybackButton, ColorHistory, Palette, Palettes, UndoDepth,
         PalettesColumnCount);
VT_METHODS(PopupLiveryEditor, AddLayer, DuplicateLayer, DeleteLayer, LayerUp, LayerDown, SwitchMirror, HideLayer,
           SwitchFlip, UseColorHistory, PushColorHistory, Undo, OnToggle, OnClose, OnView, OnDrag, HoldChanged,
           OnPalette, StartedSwiping, OnPlayback);

namespace {

using Livery = std::shared_ptr<LiverySetup>;
using Layer = std::shared_ptr<LiveryInstance>;

constexpr float kBlinkStepSeconds = 0.3f;
// Larger than the index of any layer a livery can hold, so as the renderer's Solo value it matches
// no layer.
constexpr int32_t kNoSticker = std::numeric_limits<int32_t>::max();
// Both page names have to match those of the swiper's pages, since they are passed to ScrollTo and
// this one is compared with SnappedPageName.
constexpr std::string_view kStickerPage = "PatternsScroll";
constexpr std::string_view kColorPage = "Colors";
constexpr float kPickerScrollSeconds = 0.5f;
/// How far below the top of the picker the middle of a sticker that it scrolls to comes to rest.
constexpr float kPickerScrollMargin = 150;

}  // namespace

// The whole draft list goes, not just its first entry. An empty list is left alone, which spares a
// save.
void PopupLiveryEditor::ClearDrafts() {
    const auto& data = Game::lowImportantData;
    if (data && !data->LiveryDraft.empty()) {
        data->LiveryDraft.clear();
        data->Save();
    }
}

void PopupLiveryEditor::BackToCarDetails() {
    // Details without an assigned car stay closed, as there would be nothing to show the skins of.
    Singleton<PopupCardDetails>::DoIfNotNull([](PopupCardDetails& details) {
        if (details.IsAssigned()) {
            details.ReAssign();
            details.popup.Show();
            details.DetailSkin();
        }
    });
}

void PopupLiveryEditor::Assign(std::shared_ptr<LiverySetup> livery) {
    // Read before the base class binds the new livery, since afterwards AssignedTo would no longer
    // give the old one.
    const Livery before = AssignedTo();
    // Liveries are compared by ID and not by pointer, so another copy with the same ID keeps the
    // car picture visible. A different livery hides it until SetUpPreview sets the colour back to
    // opaque.
    if (!before || !livery || before->ID != livery->ID) {
        Image3D->SetAlpha(0);
    }
    MPBehaviourOf::Assign(livery);
    editing.livery = livery;
    // The field can be set from outside, and a negative value would turn into a huge size_t. With
    // the lower bound, 0 and -1 both give a depth of 1.
    editing.UndoDepth = static_cast<size_t>(std::max(1, UndoDepth));
    try {
        Redraw();
    } catch (const std::exception& error) {
        // A livery that cannot be drawn must not come back as the draft at the next start.
        Console::Error("The livery editor cannot draw its livery: {}", error.what());
        if (Game::lowImportantData) {
            Game::lowImportantData->LiveryDraft.clear();
            Game::lowImportantData->Save();
            Console::Info("Livery drafts left: {}", Game::lowImportantData->LiveryDraft.size());
        }
    }
}

// May throw; Assign catches it. The order matters: the active index is settled first, then the
// controls and buttons read it, and the draft is stored near the end.
void PopupLiveryEditor::Redraw() {
    const Livery livery = editing.livery;
    livery->UpdateConfig();
    if (PageHelper) {
        PageHelper->Setup();
    }
    if (MaskToEnable) {
        MaskToEnable->SetEnabled(true);
    }
    Singleton<LiveryRenderer>::DoIfNotNull([&](LiveryRenderer& renderer) {
        renderer.SetEditorSetup(livery);
        renderer.GetEditorLivery(livery, false);
    });

    // The index can outlive the layers it was chosen from: an undo may bring back a livery with
    // fewer of them. Everything below reads the active layer, so this comes first.
    editing.ClampActiveLayer();
    if (const Layer active = editing.Active()) {
        for (const Ref<TransformControls>& control : Controls) {
            control->Apply(*active);
        }
    }
    OnToggle();
    // Flags one layer at most as active, and does so before the rows are bound to the layers
    // further down.
    for (size_t i = 0; i < livery->layers.size(); ++i) {
        livery->layers[i]->isActive = static_cast<int32_t>(i) == editing.ActiveLayer;
    }
    DrawButtons();
    DrawPalettes();
    AssignSubArray(Game::settings().LiveryConfig->LiveryCollection, liverySections);
    AssignSubArray(livery->layers, layers);
    DrawColorHistory();

    // The delegate holds a reference that it tests on each call, so a popup that is gone by then
    // is skipped.
    popup.ShowDelegate = [self = Ref<PopupLiveryEditor>(*this)] {
        if (self) {
            self->OnShown();
        }
    };
    popup.HideDelegate = [self = Ref<PopupLiveryEditor>(*this)] {
        if (self) {
            self->OnHidden();
        }
    };
    // Reached only when all the drawing above has succeeded, so a livery that throws on the way is
    // not stored as the draft by this pass.
    KeepAsDraft();
    ShowGroundLight();
}

void PopupLiveryEditor::DrawButtons() {
    const Layer active = editing.Active();
    // Everything below dereferences the active layer only when this is false, so ActiveIsSpecial
    // has to be true when there is no active layer.
    const bool special = editing.ActiveIsSpecial();
    TransformNotApplicable->SetActive(special);
    if (PatternNotApplicable) {
        PatternNotApplicable->SetActive(special);
    }

    // Indexing with at() throws if fewer buttons are wired up than ButtonIdx names: Flip is 6, so
    // seven are needed. Assign catches and logs the exception.
    const auto button = [&](ButtonIdx idx) -> LiveryEditorButton& { return *Buttons.at(static_cast<size_t>(idx)); };
    const int32_t maxLayers = Game::settings().LiveryConfig->MaxLayers;
    const bool roomForMore = editing.LayerCount() < maxLayers;
    // Each button first gets a common state, and the lines below override single ones. Delete has
    // no override, so it is lit for a sticker and dim for a special colour.
    for (const Ref<LiveryEditorButton>& each : Buttons) {
        each->SetBG(!special);
        each->SetActivated(false);
    }
    button(ButtonIdx::Hide).SetIcon(!special && active->h ? 1 : 0);
    // The flip state itself picks the icon, so the button needs one icon for each value that `f`
    // can take.
    button(ButtonIdx::Flip).SetIcon(special ? 0 : active->f);
    if (!special) {
        button(ButtonIdx::Hide).SetActivated(active->h);
        button(ButtonIdx::Mirror).SetActivated(active->m);
        button(ButtonIdx::Flip).SetActivated(active->f != 0);
        button(ButtonIdx::LayerUp).SetBG(editing.CanMoveUp());
        button(ButtonIdx::LayerDown).SetBG(editing.CanMoveDown());
        button(ButtonIdx::Duplicate).SetBG(roomForMore);
    }

    if (PlaybackButton) {
        PlaybackButton->GetNode().SetActive(Game::isDebugBuild());
    }
    // Add and Duplicate are held to the limit by their buttons alone.
    AddButton->SetBG(roomForMore);
    LayerCountText->SetText(fmt::format("{}/{}", editing.LayerCount(), maxLayers));
    UndoButton->SetBG(!editing.undoHistory.empty());
}

// Decides whether the grid may stay open as well as drawing it. Selecting a layer without palettes
// therefore closes the grid without any help from the caller.
void PopupLiveryEditor::DrawPalettes() {
    const Layer active = editing.Active();
    const std::shared_ptr<LiveryType> type =
        active && !active->isSpecial() ? Game::settings().LiveryConfig->Get(active->ID) : nullptr;
    const bool offersPalettes = type && type->HasPalettes();
    if (!offersPalettes) {
        showingStyles = false;
    }
    if (Palette) {
        Palette->SetBG(offersPalettes);
        Palette->SetActivated(offersPalettes && showingStyles);
        // The arrow points the way that the grid will go.
        if (Palette->Icon) {
            Palette->Icon->GetNode().SetLocalScale({1, offersPalettes && showingStyles ? 1.0f : -1.0f, 1});
        }
    }
    if (!Palettes) {
        return;
    }
    Palettes->GetNode().SetActive(showingStyles);
    // The flag can only still be set here if `type` exists and has palettes, which is what makes
    // the dereference below valid.
    if (showingStyles) {
        AssignSubArray(type->palettes->palettes, palettes);
        // Few palettes shrink the grid and many wrap: with a maximum of 7, three palettes make 3
        // columns and twelve make 7. A maximum of 0 counts as 1.
        Palettes->SetColumns(std::min(static_cast<int32_t>(palettes.size()), std::max(1, PalettesColumnCount)));
    }
}

// Flips the flag without checking the sticker, because DrawPalettes clears it again when the
// active layer has no palettes.
void PopupLiveryEditor::OnPalette() {
    showingStyles = !showingStyles;
    ReAssign();
}

void PopupLiveryEditor::StartedSwiping() {
    // Swiping with the grid closed costs no redraw, and a popup that has no livery is left alone.
    if (showingStyles && IsAssigned()) {
        showingStyles = false;
        ReAssign();
    }
}

void PopupLiveryEditor::PickPalette(const Ref<LiveryPal>& palette) {
    const Layer active = editing.Active();
    const std::shared_ptr<LiveryType> type = active ? Game::settings().LiveryConfig->Get(active->ID) : nullptr;
    if (!type || !type->HasPalettes()) {
        editing.RegisterUndo();
        return;
    }
    const auto& all = type->palettes->palettes;
    // LiveryEditing takes a palette as its position in the type's list, so picking the third one
    // passes 2.
    editing.PickPalette(static_cast<int32_t>(std::ranges::find(all, palette) - all.begin()));
    ReAssign();
}

void PopupLiveryEditor::TurnTo(std::string_view page) const {
    if (HSnapSwiping) {
        HSnapSwiping->ScrollTo(page, -1, true);
    }
}

// Slots without a colour turn transparent and stop taking taps, so UseColorHistory is not called
// with an index past the end. With three colours, slots 0 to 2 are live and the rest are blank.
void PopupLiveryEditor::DrawColorHistory() {
    const auto& history = editing.livery->colorHistory;
    for (size_t i = 0; i < ColorHistory.size(); ++i) {
        LiveryEditorButton& slot = *ColorHistory[i];
        const bool filled = i < history.size();
        slot.Button->SetInteractable(filled);
        if (slot.Icon) {
            slot.Icon->SetColor(filled ? history[i].WithAlpha(1) : Color{0, 0, 0, 0});
        }
    }
}

// Only the first entry is written; further drafts in the list are kept. The save happens on every
// completed redraw, so the stored draft follows each edit.
void PopupLiveryEditor::KeepAsDraft() const {
    const auto& data = Game::lowImportantData;
    if (!data) {
        return;
    }
    if (data->LiveryDraft.empty()) {
        data->LiveryDraft.insert(data->LiveryDraft.begin(), editing.livery);
    } else {
        data->LiveryDraft[0] = editing.livery;
    }
    data->Save();
}

void PopupLiveryEditor::ShowGroundLight() {
    const Layer active = editing.Active();
    // The canvas must be showing too, because a livery can be assigned before the popup opens, and
    // the car in the shared preview should not light up for it then.
    const bool editingLight = active && active->ID == static_cast<uint16_t>(LiverySpecialID::GROUNDLIGHTCOLOR) &&
                              popup.canvas && popup.canvas->IsEnabled();
    Singleton<CarView3D>::DoIfNotNull([&](CarView3D& view) {
        if (!view.car) {
            return;
        }
        // The colour is applied before the preview is switched on, so the lights come up in the
        // layer's colour.
        if (editingLight) {
            view.car->ApplyGroundLight(active->c);
        }
        view.car->PreviewGroundLight(editingLight);
        view.Redraw();
    });
}

void PopupLiveryEditor::AddLayer() {
    Layer layer = LiveryEditing::NewSticker(editing.livery->skin);
    // The sticker lands on the side of the car that the camera faces. The yaw sits on the rotation
    // parent and the pitch on the camera parent, so both are read. Without a preview the layer
    // keeps the place that NewSticker gave it.
    Singleton<CarView3D>::DoIfNotNull([&](CarView3D& view) {
        const LiveryInstance placed =
            ClosestViewPosition(view.RotationParent->LocalEuler().y, view.camParent->LocalEuler().x);
        layer->p = placed.p;
        layer->r = placed.r;
    });
    editing.AddLayer(std::move(layer));
    TurnTo(kStickerPage);
    ReAssign();
}

void PopupLiveryEditor::PickSticker(const LiveryType& type) {
    editing.PickSticker(type);
    ReAssign();
}

void PopupLiveryEditor::DuplicateLayer() {
    editing.DuplicateLayer();
    ReAssign();
}

void PopupLiveryEditor::DeleteLayer() {
    editing.DeleteLayer();
    ReAssign();
}

void PopupLiveryEditor::LayerUp() {
    editing.LayerUp();
    ReAssign();
}

void PopupLiveryEditor::LayerDown() {
    editing.LayerDown();
    ReAssign();
}

void PopupLiveryEditor::SwitchMirror() {
    editing.SwitchMirror();
    ReAssign();
}

void PopupLiveryEditor::HideLayer() {
    editing.HideLayer();
    ReAssign();
}

void PopupLiveryEditor::SwitchFlip() {
    editing.SwitchFlip();
    ReAssign();
}

void PopupLiveryEditor::UseColorHistory(int32_t id) {
    editing.UseColorHistory(id);
    ReAssign();
}

void PopupLiveryEditor::PushColorHistory() {
    // The number of slots on screen is the limit passed on, so adding slots to the popup lengthens
    // the history with no change here.
    editing.PushColorHistory(ColorHistory.size());
    ReAssign();
}

// Refreshes just the undo button instead of redrawing the popup, since taking a snapshot alters
// nothing else on screen.
void PopupLiveryEditor::RegisterUndo() {
    editing.RegisterUndo();
    UndoButton->SetBG(!editing.undoHistory.empty());
}

void PopupLiveryEditor::Undo() {
    // Works on a copy that is stored back only after the snapshot has been read, so a Read that
    // throws leaves the history whole. With three snapshots the third is restored and two remain.
    std::vector<std::string> history = editing.undoHistory;
    if (history.empty()) {
        return;
    }
    const Livery restored = Json::Read<Livery>(history.back());
    history.pop_back();
    // Must come before Assign, whose redraw decides from this list whether the undo button is lit.
    editing.undoHistory = std::move(history);
    Assign(restored);
}

void PopupLiveryEditor::OnToggle() {
    const bool locked = ScaleLock->IsOn();
    // With fewer than two objects wired up, the lock still works but shows no change of picture.
    if (ScaleLockObjects.size() >= 2) {
        ScaleLockObjects[0]->SetActive(locked);
        ScaleLockObjects[1]->SetActive(!locked);
    }
    for (const Ref<TransformControls>& control : Controls) {
        if (control->ControlType == TransformControls::Type::SCALEMAIN) {
            control->UpdateScale(false);
        }
    }
}

// Layers are matched by pointer, so a row that still holds a layer from before an undo selects
// nothing. Tapping another layer, or any special colour, selects it and redraws. Tapping the
// active sticker again with `blink` makes it flash on the car instead.
void PopupLiveryEditor::SelectLayer(const Layer& layer, bool blink) {
    const auto& all = editing.livery->layers;
    const auto found = std::ranges::find(all, layer);
    if (found == all.end()) {
        return;
    }
    const int32_t index = static_cast<int32_t>(found - all.begin());
    if (index != editing.ActiveLayer || !blink || layer->isSpecial()) {
        editing.ActiveLayer = index;
        if (layer->isSpecial()) {
            TurnTo(kColorPage);
        }
        ReAssign();
        return;
    }
    // Two routines running at once would overwrite each other's Solo value, so the earlier flash
    // ends first.
    blinking.Stop();
    blinking = StartRoutine(Blink());
}

Routine PopupLiveryEditor::Blink() {
    // The picker is scrolled only while its own page is in view.
    if (HSnapSwiping && HSnapSwiping->SnappedPageName() == kStickerPage) {
        if (const Layer active = editing.Active()) {
            StartRoutine(ScrollPickerTo(active->ID));
        }
    }
    const Ref<LiveryRenderer> renderer = Singleton<LiveryRenderer>::Instance();
    if (!renderer) {
        co_return;
    }
    // Kept for the whole flash, so that selecting another layer during the waits does not make the
    // wrong sticker blink.
    const int32_t active = editing.ActiveLayer;
    // Nothing, the sticker, nothing, the sticker, then all layers again. Only the first four steps
    // wait, so the flash lasts about 4 × 0.3 = 1.2 seconds and must end on kAllLayers, or the car
    // would stay without its other layers.
    for (const int32_t solo : {kNoSticker, active, kNoSticker, active, LiveryRenderer::kAllLayers}) {
        renderer->Solo = solo;
        renderer->AddQueue();
        if (solo != LiveryRenderer::kAllLayers) {
            co_await Seconds(kBlinkStepSeconds);
        }
    }
}

Routine PopupLiveryEditor::ScrollPickerTo(int32_t stickerId) {
    Ref<LiveryItemUI> found;
    for (const Ref<LiverySection>& section : liverySections) {
        for (const Ref<LiveryItemUI>& item : section->Items()) {
            if (item->IsAssigned() && item->AssignedTo()->ID == stickerId) {
                // The search runs on, so when a sticker is listed in several sections the last one
                // is scrolled to.
                found = item;
            }
        }
    }
    const Ref<ScrollArea> picker = found ? found->GetNode().GetInParents<ScrollArea>() : Ref<ScrollArea>();
    if (!picker || !picker->content) {
        co_return;
    }
    const Rect& content = *picker->content;
    const Rect& view = *content.GetNode().Parent()->Get<Rect>();
    const float room = content.Height() - view.Height();
    // A list that fits its view has nowhere to scroll, and `room` is the divisor below.
    if (room <= 0) {
        co_return;
    }
    // From the top of the list down to the sticker's middle, which comes to rest a little below the top of the view.
    const float depth = content.GetNode().PointToLocal(found->GetNode().Position()).y - content.Box().max.y;
    // A position of 1 is the top and 0 the bottom, and depth is negative below the top. With 600
    // of room and a sticker at -450, the target is 1 + (-450 + 150) / 600 = 0.5. Stickers near
    // either end are clamped.
    const float target = std::clamp(1 + (depth + kPickerScrollMargin) / room, 0.0f, 1.0f);
    for (float elapsed = 0; elapsed < kPickerScrollSeconds; elapsed += Time::Delta()) {
        // Blends from where the list is now, not from where it started, so the growing fraction
        // eats up the remaining distance faster than a steady glide would.
        picker->SetVerticalPosition(std::lerp(picker->Position().y, target, Clamp01(elapsed / kPickerScrollSeconds)));
        co_await NextFrame();
    }
    // The loop can end before its fraction reaches 1, so the exact target is set once more.
    picker->SetVerticalPosition(target);
}

// A livery that equals its stored version leaves without a question. One that is changed, or not
// stored at all, goes to the save popup, and so does every call without `showDiscard`.
void PopupLiveryEditor::OnClose(bool showDiscard) {
    const Livery livery = editing.livery;
    const auto& stored = LiveryDataOperation::LiveriesCache;
    const auto same = std::ranges::find_if(stored, [&](const Livery& each) { return each->ID == livery->ID; });
    // Comparing the written JSON covers each field that is serialised, with no list of fields to
    // keep up to date here.
    if (same != stored.end() && showDiscard && Json::Write(**same) == Json::Write(*livery)) {
        if (popup.popupSystem) {
            // Comes before the car details are shown again, since it would otherwise hide them as
            // well.
            popup.popupSystem->HideAllPopups();
        }
        ClearDrafts();
        BackToCarDetails();
        return;
    }
    Singleton<PopupSaveLivery>::DoIfNotNull([&](PopupSaveLivery& save) {
        save.Assign(livery);
        save.DiscardButton->SetActive(showDiscard);
        save.popup.Show();
    });
}

void PopupLiveryEditor::OnShown() {
    Singleton<CarView3D>::DoIfNotNull([](CarView3D& view) {
        // Drops what the shared preview held for the previous screen before SetUpPreview assigns
        // this car.
        view.CleanAssignment();
        view.Clean();
    });
    // Undo reaches back only to the moment the studio was opened.
    editing.undoHistory.clear();
    showingStyles = false;
    // Showing the popup again while a car is still loading would otherwise leave two routines
    // dressing the same preview.
    settingUp.Stop();
    settingUp = StartRoutine(SetUpPreview());
}

void PopupLiveryEditor::OnHidden() {
    // A car that loads after the studio has closed belongs to the next screen, which paints it as it will.
    settingUp.Stop();
    showingStyles = false;
    CleanAssignment();
    Image3D->SetAlpha(0);
    Singleton<CarView3D>::DoIfNotNull([](CarView3D& view) {
        if (view.car) {
            view.car->PreviewGroundLight(false);
            view.Redraw();
        }
    });
}

Routine PopupLiveryEditor::SetUpPreview() {
    editing.ActiveLayer = 0;
    // The popup is on screen by now, so this redraw can light the ground, which one made before
    // showing could not.
    ReAssign();
    co_await NextFrame();

    const Livery livery = editing.livery;
    Image3D->SetColor({1, 1, 1, 1});
    MakeCameraTexture();
    Ref<CarView3D> view = Singleton<CarView3D>::Instance();
    if (!view) {
        co_return;
    }
    view->LoadingUI = LoadingIndicator;
    // The preview draws in the studio's own shape, tilts with the finger and lights the car as a livery is lit.
    if (rt) {
        view->ReplacementTexture = rt;
        view->cam->target = rt;
    }
    view->Assign(livery->skin);
    // Taken from the camera rather than from `rt`, so the image has a picture even when no studio
    // texture was made.
    Image3D->SetTexture(view->cam->target);
    view->SetRendering(true);
    view->ResetView();

    // However long the car takes to load: it is then painted with the studio's own texture of the livery.
    while (!view || !view->car || view->GetSpawnedCar() != livery->skin) {
        co_await NextFrame();
        view = Singleton<CarView3D>::Instance();
    }
    // An undo while the car loaded has bound another copy of the livery.
    Singleton<LiveryRenderer>::DoIfNotNull([&](LiveryRenderer& renderer) {
        renderer.SetEditorSetup(editing.livery);
        liveryTex = renderer.GetEditorLivery(editing.livery, false);
    });
    co_await NextFrame();

    // The preview may have gone during the frame that was just waited.
    if (!view) {
        co_return;
    }
    view->SetLivery(liveryTex);
    view->ApplyLivery();
    SetActiveIfNeeded(view->LoadingUI, false);
    view->ResetView();
    view->SetRendering(true);
}

// As many pixels across as the screen has, in the studio image's own proportions, so that the car is seen undistorted
// at the screen's full sharpness. Made once, since the image keeps its size while the studio lives.
void PopupLiveryEditor::MakeCameraTexture() {
    const Rect& frame = Image3D->GetRect();
    // An image that has no real width yet gives no usable proportions. `rt` then stays empty, and
    // the next showing tries again.
    if (rt || frame.Width() <= 1) {
        return;
    }
    const auto [width, height] = CameraTextureSize(frame.Size(), Screen::Width());
    rt = Assets::Create<RenderTexture>(width, height);
    rt->filter = Texture::Filter::Smooth;
    rt->antiAliasing = CarView3D::TextureSamples(Graphics::GetQuality().antiAliasing, false);
}

std::array<int, 2> PopupLiveryEditor::CameraTextureSize(Vec2 imageSize, int screenWidth) {
    // An image of 1600 by 900 on a screen 1200 pixels wide gives 1200 by 675. The image's width
    // must be above zero; MakeCameraTexture sees to that. Both sides are at least 1, so the
    // texture is never empty.
    const auto height = static_cast<int>(std::floor(imageSize.y * static_cast<float>(screenWidth) / imageSize.x));
    return {std::max(screenWidth, 1), std::max(height, 1)};
}

void PopupLiveryEditor::OnDestroy() {
    MPBehaviourOf::OnDestroy();
    if (!rt) {
        return;
    }
    // A camera whose texture is gone would draw onto the screen.
    Singleton<CarView3D>::DoIfNotNull([&](CarView3D& view) {
        // Another screen may have put in its own texture since, and that one must stay.
        if (view.ReplacementTexture == rt) {
            view.DropReplacementTexture();
        }
    });
    // The member is emptied first, so nothing can reach the texture through it once it is
    // destroyed.
    Destroy(std::exchange(rt, nullptr));
}

// Rebinds one row rather than the whole popup, which would also save the draft at each step of a
// colour drag. Rows without a layer are passed over.
void PopupLiveryEditor::RedrawActiveRow() const {
    const Layer active = editing.Active();
    const auto row = std::ranges::find_if(
        layers, [&](const Ref<LayerItemUI>& each) { return each->IsAssigned() && each->AssignedTo() == active; });
    if (active && row != layers.end()) {
        (*row)->ReAssign();
    }
}

}  // namespace vt
