#include "livery/editor/PopupLiveryEditor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "car/Car.h"
#include "framework/localization/Localization.h"
#include "framework/popups/PopupSystem.h"
#include "framework/settings/GameSettings.h"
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
#include "platform/core/random/Random.h"
#include "platform/core/reflect/Describe.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/render/texture/RenderTexture.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Time.h"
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

constexpr float kDragYawDegrees = 360;
constexpr float kDragPitchDegrees = 60;
constexpr float kViewSeconds = 0.5f;
constexpr float kBlinkStepSeconds = 0.3f;
constexpr int32_t kNoSticker = std::numeric_limits<int32_t>::max();
constexpr float kDegenerate = 1e-15f;
constexpr float kPannedSquaredLength = 1e-10f;
constexpr int32_t kMapCodes = 2047;
constexpr std::string_view kStickerPage = "PatternsScroll";
// The playback of a livery: its pauses, in seconds, and how fast each change goes, in its own units a second.
constexpr float kPlaybackSettleSeconds = 0.1f;
constexpr float kPlaybackPauseSeconds = 0.2f;
constexpr int kPlaybackShuffles = 10;
constexpr float kPlaybackPositionRate = 2048;
constexpr float kPlaybackColourRate = 6;
constexpr float kPlaybackRotationRate = 1024;
constexpr float kPlaybackSizeRate = 384;
constexpr std::string_view kColorPage = "Colors";
constexpr float kPickerScrollSeconds = 0.5f;
/// How far below the top of the picker a sticker that it scrolls to comes to rest.
constexpr float kPickerScrollMargin = 24;

bool HasPalettes(const LiveryType* type) {
    return type && type->palettes && !type->palettes->palettes.empty();
}

Vec3 CameraDirection(float yaw, float pitch) {
    const float p = pitch * std::numbers::pi_v<float> / 180;
    const float y = yaw * std::numbers::pi_v<float> / 180;
    // The backward vector, turned by the pitch about x and then by the yaw about y.
    const Vec3 pitched{0, std::sin(p), -std::cos(p)};
    return {pitched.x * std::cos(y) + pitched.z * std::sin(y), pitched.y,
            -pitched.x * std::sin(y) + pitched.z * std::cos(y)};
}

float AngleBetween(Vec3 a, Vec3 b) {
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths < kDegenerate) {
        return 0;
    }
    return std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * 180 / std::numbers::pi_v<float>;
}

}  // namespace

void PopupLiveryEditor::ClearDrafts() {
    const auto& data = Game::lowImportantData;
    if (data && !data->LiveryDraft.empty()) {
        data->LiveryDraft.clear();
        data->Save();
    }
}

void PopupLiveryEditor::BackToCarDetails() {
    Singleton<PopupCardDetails>::DoIfNotNull([](PopupCardDetails& details) {
        if (details.IsAssigned()) {
            details.ReAssign();
            details.popup.Show();
            details.DetailSkin();
        }
    });
}

const std::vector<PopupLiveryEditor::View>& PopupLiveryEditor::Views() {
    static const std::vector<View> views{
        {{0.5f, 0.55f}, 0, 270, 1.2f, 0},    {{0.31f, 0.5f}, 270, 350, 3, -90}, {{0.69f, 0.5f}, 90, 350, 3, 90},
        {{0.5f, 0.9f}, 180, 350, 1.8f, 180}, {{0.5f, 0.2f}, 0, 350, 1.8f, 0},
    };
    return views;
}

PopupLiveryEditor::View PopupLiveryEditor::ClosestView(float yaw, float pitch) {
    const int32_t index = ClosestViewIndex(Views(), yaw, pitch);
    return index < 0 ? View{} : Views()[index];
}

LiveryInstance PopupLiveryEditor::ClosestViewPosition(float yaw, float pitch) {
    const View view = ClosestView(yaw, pitch);
    LiveryInstance placed;
    placed.p = {RoundToInt(view.mapPoint.x * kMapCodes), RoundToInt(view.mapPoint.y * kMapCodes)};
    placed.r = RoundToInt(view.stickerRotation * TransformControls::kRotationCodesPerTurn / 360);
    return placed;
}

void PopupLiveryEditor::Assign(std::shared_ptr<LiverySetup> livery) {
    const Livery before = AssignedTo();
    if (!before || !livery || before->ID != livery->ID) {
        Image3D->SetAlpha(0);
    }
    MPBehaviourOf::Assign(livery);
    editing.livery = livery;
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

    editing.ClampActiveLayer();
    if (const Layer active = editing.Active()) {
        for (const Ref<TransformControls>& control : Controls) {
            control->Apply(*active);
        }
    }
    OnToggle();
    for (size_t i = 0; i < livery->layers.size(); ++i) {
        livery->layers[i]->isActive = static_cast<int32_t>(i) == editing.ActiveLayer;
    }
    DrawButtons();
    DrawPalettes();
    AssignSubArray(Game::settings().LiveryConfig->LiveryCollection, liverySections);
    AssignSubArray(livery->layers, layers);
    DrawColorHistory();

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
    KeepAsDraft();
    ShowGroundLight();
}

void PopupLiveryEditor::DrawButtons() {
    const Layer active = editing.Active();
    const bool special = editing.ActiveIsSpecial();
    TransformNotApplicable->SetActive(special);
    if (PatternNotApplicable) {
        PatternNotApplicable->SetActive(special);
    }

    const auto button = [&](ButtonIdx idx) -> LiveryEditorButton& { return *Buttons.at(static_cast<size_t>(idx)); };
    const int32_t maxLayers = Game::settings().LiveryConfig->MaxLayers;
    const bool roomForMore = editing.LayerCount() < maxLayers;
    for (const Ref<LiveryEditorButton>& each : Buttons) {
        each->SetBG(!special);
        each->SetActivated(false);
    }
    button(ButtonIdx::Hide).SetIcon(!special && active->h ? 1 : 0);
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

void PopupLiveryEditor::DrawPalettes() {
    const Layer active = editing.Active();
    const std::shared_ptr<LiveryType> type =
        active && !active->isSpecial() ? Game::settings().LiveryConfig->Get(active->ID) : nullptr;
    const bool offersPalettes = HasPalettes(type.get());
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
    if (showingStyles) {
        AssignSubArray(type->palettes->palettes, palettes);
        Palettes->SetColumns(std::min(static_cast<int32_t>(palettes.size()), std::max(1, PalettesColumnCount)));
    }
}

void PopupLiveryEditor::OnPalette() {
    showingStyles = !showingStyles;
    ReAssign();
}

void PopupLiveryEditor::StartedSwiping() {
    if (showingStyles && IsAssigned()) {
        showingStyles = false;
        ReAssign();
    }
}

void PopupLiveryEditor::PickPalette(const Ref<LiveryPal>& palette) {
    const Layer active = editing.Active();
    const std::shared_ptr<LiveryType> type = active ? Game::settings().LiveryConfig->Get(active->ID) : nullptr;
    if (!HasPalettes(type.get())) {
        editing.RegisterUndo();
        return;
    }
    const auto& all = type->palettes->palettes;
    editing.PickPalette(static_cast<int32_t>(std::ranges::find(all, palette) - all.begin()));
    ReAssign();
}

void PopupLiveryEditor::TurnTo(std::string_view page) const {
    if (HSnapSwiping) {
        HSnapSwiping->ScrollTo(page, -1, true);
    }
}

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
    const bool editingLight = active && active->ID == static_cast<uint16_t>(LiverySpecialID::GROUNDLIGHTCOLOR) &&
                              popup.canvas && popup.canvas->IsEnabled();
    Singleton<CarView3D>::DoIfNotNull([&](CarView3D& view) {
        if (!view.car) {
            return;
        }
        if (editingLight) {
            view.car->ApplyGroundLight(active->c);
        }
        view.car->PreviewGroundLight(editingLight);
    });
}

void PopupLiveryEditor::AddLayer() {
    Layer layer = LiveryEditing::NewSticker(editing.livery->skin);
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
    editing.PushColorHistory(ColorHistory.size());
    ReAssign();
}

void PopupLiveryEditor::RegisterUndo() {
    editing.RegisterUndo();
    UndoButton->SetBG(!editing.undoHistory.empty());
}

void PopupLiveryEditor::Undo() {
    std::vector<std::string> history = editing.undoHistory;
    if (history.empty()) {
        return;
    }
    const Livery restored = Json::Read<Livery>(history.back());
    history.pop_back();
    editing.undoHistory = std::move(history);
    Assign(restored);
}

void PopupLiveryEditor::OnToggle() {
    const bool locked = ScaleLock->IsOn();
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
    blinking.Stop();
    blinking = StartRoutine(Blink());
}

Routine PopupLiveryEditor::Blink() {
    if (HSnapSwiping && HSnapSwiping->SnappedPageName() == kStickerPage) {
        if (const Layer active = editing.Active()) {
            StartRoutine(ScrollPickerTo(active->ID));
        }
    }
    const Ref<LiveryRenderer> renderer = Singleton<LiveryRenderer>::Instance();
    if (!renderer) {
        co_return;
    }
    const int32_t active = editing.ActiveLayer;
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
    if (room <= 0) {
        co_return;
    }
    const Box2 item = found->GetNode().Get<Rect>()->BoxIn(content.GetNode());
    const float fromTop = content.Box().max.y - item.max.y - kPickerScrollMargin;
    const float target = std::clamp(1 - fromTop / room, 0.0f, 1.0f);
    const float start = picker->Position().y;
    for (float elapsed = 0; elapsed < kPickerScrollSeconds; elapsed += Time::Delta()) {
        picker->SetVerticalPosition(std::lerp(start, target, elapsed / kPickerScrollSeconds));
        co_await NextFrame();
    }
    picker->SetVerticalPosition(target);
}

void PopupLiveryEditor::OnClose(bool showDiscard) {
    const Livery livery = editing.livery;
    const auto& stored = LiveryDataOperation::LiveriesCache;
    const auto same = std::ranges::find_if(stored, [&](const Livery& each) { return each->ID == livery->ID; });
    if (same != stored.end() && showDiscard && Json::Write(**same) == Json::Write(*livery)) {
        if (popup.popupSystem) {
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
        view.CleanAssignment();
        view.Clean();
    });
    editing.undoHistory.clear();
    showingStyles = false;
    StartRoutine(SetUpPreview());
}

void PopupLiveryEditor::OnHidden() {
    showingStyles = false;
    CleanAssignment();
    Image3D->SetAlpha(0);
    Singleton<CarView3D>::DoIfNotNull([](CarView3D& view) {
        if (view.car) {
            view.car->PreviewGroundLight(false);
        }
    });
}

Routine PopupLiveryEditor::SetUpPreview() {
    editing.ActiveLayer = 0;
    ReAssign();
    co_await NextFrame();

    const Livery livery = editing.livery;
    Image3D->SetColor({1, 1, 1, 1});
    const Ref<CarView3D> view = Singleton<CarView3D>::Instance();
    if (!view) {
        co_return;
    }
    view->LoadingUI = LoadingIndicator;
    // The car takes the editor's texture as it spawns, and every later render of it shows on the car at once.
    view->SetLivery(livery, false);
    view->Assign(livery->skin);
    view->SetRendering(true);
    Image3D->SetTexture(view->Target());
    view->ResetView();
}

void PopupLiveryEditor::OnPlayback() {
    if (!Game::isDebugBuild() || !IsAssigned()) {
        return;
    }
    playback.Stop();
    playback = StartRoutine(Playback(AssignedTo()));
}

Routine PopupLiveryEditor::Playback(std::shared_ptr<LiverySetup> original) {
    // The working copy starts with the special colours alone and takes the stickers from the bottom up.
    const Livery copy = Json::Read<Livery>(Json::Write(*original));
    std::vector<LiveryInstance> stickers;
    for (const Layer& layer : copy->layers) {
        if (!layer->isSpecial()) {
            stickers.push_back(*layer);
        }
    }
    std::erase_if(copy->layers, [](const Layer& layer) { return !layer->isSpecial(); });
    Assign(copy);

    for (auto sticker = stickers.rbegin(); sticker != stickers.rend(); ++sticker) {
        const Layer active = editing.Active();
        Vec2 at{0.5f, 0.5f};
        if (active) {
            at = Vec2{static_cast<float>(active->p.x), static_cast<float>(active->p.y)} / 2048.0f;
        }
        const View view = NearestView(at);
        auto layer = std::make_shared<LiveryInstance>();
        layer->ID = sticker->ID;
        layer->t = sticker->t;
        layer->p = {RoundToInt(view.mapPoint.x * 2048), RoundToInt(view.mapPoint.y * 2048)};
        copy->layers.insert(copy->layers.begin(), layer);
        editing.ActiveLayer = 0;
        ReAssign();

        FocusCameraOn(false);
        co_await NextFrame();
        while (Singleton<CarView3D>::Instance() && Singleton<CarView3D>::Instance()->IsAnimating) {
            co_await NextFrame();
        }
        co_await Seconds(kPlaybackSettleSeconds);
        co_await PlayBackSticker(layer, *sticker);
        co_await Seconds(kPlaybackPauseSeconds);
    }
}

Routine PopupLiveryEditor::PlayBackSticker(std::shared_ptr<LiveryInstance> layer, LiveryInstance target) {
    enum class Step { Position, Colour, Rotation, Size };
    std::vector<Step> steps{Step::Position, Step::Colour, Step::Rotation, Step::Size};
    for (int move = 0; move < kPlaybackShuffles; ++move) {
        const auto picked = steps.begin() + Random::Int(0, static_cast<int32_t>(steps.size()));
        std::rotate(steps.begin(), picked, picked + 1);
    }

    const LiveryInstance start = *layer;
    // Turning the short way round.
    int32_t turn = (target.r - start.r) % TransformControls::kRotationCodesPerTurn;
    if (turn > TransformControls::kRotationCodesPerTurn / 2) {
        turn -= TransformControls::kRotationCodesPerTurn;
    } else if (turn < -TransformControls::kRotationCodesPerTurn / 2) {
        turn += TransformControls::kRotationCodesPerTurn;
    }
    const Vec2 fromSize{static_cast<float>(start.s.x), static_cast<float>(start.s.y)};
    const Vec2 toSize{static_cast<float>(target.s.x), static_cast<float>(target.s.y)};
    const Vec2 fromPlace{static_cast<float>(start.p.x), static_cast<float>(start.p.y)};
    const Vec2 toPlace{static_cast<float>(target.p.x), static_cast<float>(target.p.y)};

    for (const Step step : steps) {
        float seconds = 0;
        switch (step) {
            case Step::Position:
                seconds = glm::length(toPlace - fromPlace) / kPlaybackPositionRate;
                break;
            case Step::Colour:
                seconds = (std::abs(target.c.r - start.c.r) + std::abs(target.c.g - start.c.g) +
                           std::abs(target.c.b - start.c.b)) /
                          kPlaybackColourRate;
                break;
            case Step::Rotation:
                seconds = static_cast<float>(std::abs(turn)) / kPlaybackRotationRate;
                break;
            case Step::Size:
                seconds = glm::length(toSize - fromSize) / kPlaybackSizeRate;
                break;
        }
        for (float elapsed = 0;; elapsed += Time::Delta()) {
            const float share = seconds > 0 ? std::min(elapsed / seconds, 1.0f) : 1.0f;
            switch (step) {
                case Step::Position: {
                    const Vec2 place = glm::mix(fromPlace, toPlace, share);
                    layer->p = {RoundToInt(place.x), RoundToInt(place.y)};
                    break;
                }
                case Step::Colour:
                    layer->c = Lerp(start.c, target.c, share);
                    break;
                case Step::Rotation:
                    layer->r = start.r + RoundToInt(static_cast<float>(turn) * share);
                    break;
                case Step::Size: {
                    const Vec2 size = glm::mix(fromSize, toSize, share);
                    layer->s = {RoundToInt(size.x), RoundToInt(size.y)};
                    break;
                }
            }
            ReAssign();
            if (share >= 1) {
                break;
            }
            co_await NextFrame();
        }
    }
    *layer = target;
    ReAssign();
}

void PopupLiveryEditor::OnView() {
    FocusCameraOn(true);
}

PopupLiveryEditor::View PopupLiveryEditor::NearestView(Vec2 at) {
    View target{};
    float best = std::numeric_limits<float>::max();
    for (const View& view : Views()) {
        const Vec2 d = view.mapPoint - at;
        if (const float distance = glm::dot(d, d); distance < best) {
            best = distance;
            target = view;
        }
    }
    return target;
}

void PopupLiveryEditor::FocusCameraOn(bool cycle) {
    const Layer active = editing.Active();
    const auto& views = Views();
    const Vec2 at =
        active ? Vec2{static_cast<float>(active->p.x), static_cast<float>(active->p.y)} / 2048.0f : Vec2{0.5f, 0.5f};
    View target = NearestView(at);
    Singleton<CarView3D>::DoIfNotNull([&](CarView3D& preview) {
        if (cycle && !IsPanned(preview)) {
            const float yaw = preview.RotationParent->LocalEuler().y;
            const float pitch = preview.camParent->LocalEuler().x;
            const int32_t closest = ClosestViewIndex(Views(), yaw, pitch);
            if (closest >= 0 && views[closest].yaw == yaw && views[closest].pitch == pitch) {
                target = views[(closest + 1) % views.size()];
            }
        }
        preview.AnimateView(target.yaw, SignedDegrees(target.pitch), target.zoom, !cycle, kViewSeconds);
    });
}

float PopupLiveryEditor::AngleBetweenViews(float yaw, float pitch, float otherYaw, float otherPitch) {
    return AngleBetween(CameraDirection(yaw, pitch), CameraDirection(otherYaw, otherPitch));
}

float PopupLiveryEditor::SignedDegrees(float degrees) {
    while (degrees > 180) {
        degrees -= 360;
    }
    while (degrees < -180) {
        degrees += 360;
    }
    return degrees;
}

bool PopupLiveryEditor::IsZoomGesture() {
    const size_t touches = Input::Touches().size();
    return touches > 1 || (touches == 1 && (Input::IsHeld(Key::Shift) || Input::IsHeld(Key::Control)));
}

bool PopupLiveryEditor::IsPanned(const CarView3D& view) {
    return glm::dot(view.offset, view.offset) >= kPannedSquaredLength;
}

void PopupLiveryEditor::RedrawActiveRow() const {
    const Layer active = editing.Active();
    const auto row = std::ranges::find_if(
        layers, [&](const Ref<LayerItemUI>& each) { return each->IsAssigned() && each->AssignedTo() == active; });
    if (active && row != layers.end()) {
        (*row)->ReAssign();
    }
}

void PopupLiveryEditor::OnDrag(const PointerEvent& event) {
    Singleton<CarView3D>::DoIfNotNull([&](CarView3D& view) {
        // The preview zooms and pans by itself.
        view.ZoomPanning = true;
        if (IsZoomGesture()) {
            return;
        }
        view.Rotate(event.delta.x * kDragYawDegrees / static_cast<float>(Screen::Width()),
                    event.delta.y * kDragPitchDegrees / static_cast<float>(Screen::Height()));
    });
}

void PopupLiveryEditor::HoldChanged(bool held) {
    if (!held) {
        Singleton<CarView3D>::DoIfNotNull([](CarView3D& view) {
            view.Hold();
            view.ZoomPanning = false;
        });
    }
}

}  // namespace vt
