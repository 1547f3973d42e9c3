#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vt {

struct LiveryInstance;
struct LiverySetup;
struct LiveryType;

/// What the livery editor does to the livery it holds: the active layer, the layer operations with their limits,
/// the undo history and the colour history. The editor's popup draws it and forwards its buttons here.
///
/// Layer 0 is the topmost. The skin's special colours stand at the end of the list and are never moved, mirrored,
/// hidden, flipped or deleted. Every operation takes its snapshot before it changes anything, also when it then
/// changes nothing; equal snapshots in a row are kept once.
class LiveryEditing {
public:
    static constexpr size_t kDefaultUndoDepth = 20;

    std::shared_ptr<LiverySetup> livery;
    int32_t ActiveLayer = 0;
    std::vector<std::string> undoHistory;  ///< oldest first, each the whole livery's JSON
    size_t UndoDepth = kDefaultUndoDepth;

    /// Keeps the active layer on a layer, and marks it.
    void ClampActiveLayer();
    std::shared_ptr<LiveryInstance> Active() const;
    bool ActiveIsSpecial() const;
    int32_t LayerCount() const;

    void RegisterUndo();
    /// Binds the newest snapshot as a new livery and drops it; false when there is none.
    bool Undo();

    /// Puts `layer` directly above the active sticker, or on top when a special colour is active, and makes it
    /// active. A new sticker starts from the skin's sticker colour.
    void AddLayer(std::shared_ptr<LiveryInstance> layer);
    static std::shared_ptr<LiveryInstance> NewSticker(const std::string& skin);
    void DuplicateLayer();
    void DeleteLayer();
    void LayerUp();
    void LayerDown();
    void SwitchMirror();
    void HideLayer();
    void SwitchFlip();

    /// `slots` is how many colours the history may hold.
    void PushColorHistory(size_t slots);
    void UseColorHistory(int32_t id);
    /// Gives the active layer a sticker type, and the default colour of its palettes.
    void PickSticker(const LiveryType& type);
    void PickPalette(int32_t index);

    bool CanMoveUp() const;
    bool CanMoveDown() const;
};

}  // namespace vt
