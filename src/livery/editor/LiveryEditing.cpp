/*
 * Carries out the livery editor's operations on one livery, with ActiveLayer as the index into its
 * layers. An operation first has RegisterUndo store the livery as JSON, and only then tests
 * whether it may act. Those that insert, remove or reorder layers end in ClampActiveLayer, which
 * brings the index and the layers' isActive marks back into step. Undo binds a new object, so
 * layer pointers taken before it no longer belong to the edited livery.
 */
#include "livery/editor/LiveryEditing.h"

#include <algorithm>
#include <iterator>

#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "livery/LiveryCollection.h"
#include "livery/LiveryConfig.h"
#include "livery/LiveryPal.h"
#include "livery/LiverySetup.h"
#include "platform/core/json/Json.h"

namespace vt {

namespace {

using Layer = std::shared_ptr<LiveryInstance>;

constexpr uint16_t kFirstSticker = 1;
constexpr uint8_t kFlipStates = 4;

}  // namespace

void LiveryEditing::ClampActiveLayer() {
    // Without layers the upper bound would be -1, and std::clamp needs it to be no lower than the
    // lower one. The index then rests at 0, where Active() gives null.
    ActiveLayer = std::clamp(ActiveLayer, 0, std::max(0, LayerCount() - 1));
    for (int32_t i = 0; i < LayerCount(); ++i) {
        livery->layers[i]->isActive = i == ActiveLayer;
    }
}

Layer LiveryEditing::Active() const {
    if (!livery || ActiveLayer < 0 || ActiveLayer >= LayerCount()) {
        return nullptr;
    }
    return livery->layers[ActiveLayer];
}

bool LiveryEditing::ActiveIsSpecial() const {
    const Layer layer = Active();
    return layer && layer->isSpecial();
}

int32_t LiveryEditing::LayerCount() const {
    return livery ? static_cast<int32_t>(livery->layers.size()) : 0;
}

void LiveryEditing::RegisterUndo() {
    if (!livery) {
        return;
    }
    std::string snapshot = Json::Write(*livery);
    // Compares with the newest snapshot alone, so the states A, B, A are all kept.
    if (!undoHistory.empty() && undoHistory.back() == snapshot) {
        return;
    }
    undoHistory.push_back(std::move(snapshot));
    // Snapshots come one at a time, so one removal holds a fixed depth: at 20, the 21st pushes out
    // the oldest.
    if (undoHistory.size() > UndoDepth) {
        undoHistory.erase(undoHistory.begin());
    }
}

bool LiveryEditing::Undo() {
    if (undoHistory.empty()) {
        return false;
    }
    // The snapshot holds the stored fields only, so a shared livery is no longer one that is being added.
    livery = Json::Read<std::shared_ptr<LiverySetup>>(undoHistory.back());
    undoHistory.pop_back();
    // The active index is not in the snapshot, so the present one is fitted to the restored list,
    // which may be shorter.
    ClampActiveLayer();
    return true;
}

Layer LiveryEditing::NewSticker(const std::string& skin) {
    auto layer = std::make_shared<LiveryInstance>();
    layer->ID = kFirstSticker;
    layer->c = Game::settings().LiveryConfig->Get(skin).defaultStickerColor;
    return layer;
}

void LiveryEditing::AddLayer(Layer layer) {
    RegisterUndo();
    // Inserting at the active index pushes the active sticker down: with 2 active, the new layer
    // takes 2 and the old one moves to 3. Next to a special colour the new layer would land among
    // those at the end, hence 0. A livery must be bound here.
    const int32_t at = ActiveIsSpecial() ? 0 : std::clamp(ActiveLayer, 0, LayerCount());
    livery->layers.insert(livery->layers.begin() + at, std::move(layer));
    ActiveLayer = at;
    ClampActiveLayer();
}

void LiveryEditing::DuplicateLayer() {
    RegisterUndo();
    const Layer active = Active();
    if (!active) {
        return;
    }
    // The round trip through JSON gives a separate object. Copying the pointer would put one layer
    // in the list twice, and an edit would change both. The copy takes the active index, and the
    // source moves one place down.
    auto copy = Json::Read<Layer>(Json::Write(*active));
    livery->layers.insert(livery->layers.begin() + ActiveLayer, std::move(copy));
    ClampActiveLayer();
}

void LiveryEditing::DeleteLayer() {
    RegisterUndo();
    if (!Active() || ActiveIsSpecial()) {
        return;
    }
    // The layer that moves up into the place becomes the active one.
    livery->layers.erase(livery->layers.begin() + ActiveLayer);
    // After the last place is emptied the index steps back: deleting 3 of 0 to 3 leaves 2 active.
    ClampActiveLayer();
}

bool LiveryEditing::CanMoveUp() const {
    return ActiveLayer > 0 && !ActiveIsSpecial();
}

bool LiveryEditing::CanMoveDown() const {
    // The count is tested before the next layer is read. With stickers at 0 to 2 and a special
    // colour at 3, layer 2 cannot move down, which keeps the special colours last.
    return !ActiveIsSpecial() && ActiveLayer + 1 < LayerCount() && !livery->layers[ActiveLayer + 1]->isSpecial();
}

void LiveryEditing::LayerUp() {
    RegisterUndo();
    if (!CanMoveUp()) {
        return;
    }
    std::swap(livery->layers[ActiveLayer], livery->layers[ActiveLayer - 1]);
    // The index follows the moved layer, so the same layer stays active.
    --ActiveLayer;
    ClampActiveLayer();
}

void LiveryEditing::LayerDown() {
    RegisterUndo();
    if (!CanMoveDown()) {
        return;
    }
    std::swap(livery->layers[ActiveLayer], livery->layers[ActiveLayer + 1]);
    ++ActiveLayer;
    ClampActiveLayer();
}

void LiveryEditing::SwitchMirror() {
    RegisterUndo();
    if (const Layer layer = Active(); layer && !layer->isSpecial()) {
        layer->m = !layer->m;
    }
}

void LiveryEditing::HideLayer() {
    RegisterUndo();
    if (const Layer layer = Active(); layer && !layer->isSpecial()) {
        layer->h = !layer->h;
    }
}

void LiveryEditing::SwitchFlip() {
    RegisterUndo();
    if (const Layer layer = Active(); layer && !layer->isSpecial()) {
        // Steps through 0, 1, 2, 3 and back to 0.
        layer->f = static_cast<uint8_t>((layer->f + 1) % kFlipStates);
    }
}

void LiveryEditing::PushColorHistory(size_t slots) {
    RegisterUndo();
    const Layer layer = Active();
    if (!layer) {
        return;
    }
    // Equal colours are kept apart: the history is what the player pushed, in order.
    auto& history = livery->colorHistory;
    // Newest first: with three slots, pushing d onto a, b, c leaves d, a, b. Special colours may
    // be pushed too, as only an active layer is required.
    history.insert(history.begin(), layer->c);
    if (history.size() > slots) {
        history.resize(slots);
    }
}

void LiveryEditing::UseColorHistory(int32_t id) {
    RegisterUndo();
    const Layer layer = Active();
    if (layer && id >= 0 && id < std::ssize(livery->colorHistory)) {
        layer->c = livery->colorHistory[id];
    }
}

void LiveryEditing::PickSticker(const LiveryType& type) {
    RegisterUndo();
    const Layer layer = Active();
    if (!layer || layer->isSpecial()) {
        return;
    }
    layer->ID = type.ID;
    // A type without palettes leaves the layer's colour and palette index as they were.
    if (type.HasPalettes()) {
        const auto& group = *type.palettes;
        const int32_t last = static_cast<int32_t>(group.palettes.size()) - 1;
        // With three palettes and a default of 7, the colour comes from palette 2.
        layer->c = group.palettes[std::clamp(group.DefaultPalette, 0, last)]->DefaultColor;
        // Stored as the group says, unclamped: the renderer limits it to the last palette.
        layer->t = static_cast<uint8_t>(group.DefaultPalette);
    }
}

void LiveryEditing::PickPalette(int32_t index) {
    RegisterUndo();
    const Layer layer = Active();
    if (!layer || layer->isSpecial()) {
        return;
    }
    const auto type = Game::settings().LiveryConfig->Get(layer->ID);
    // An index out of range is refused here, not clamped as the default is in PickSticker.
    if (!type || !type->HasPalettes() || index < 0 || index >= std::ssize(type->palettes->palettes)) {
        return;
    }
    layer->t = static_cast<uint8_t>(index);
    layer->c = type->palettes->palettes[index]->DefaultColor;
}

}  // namespace vt
