#pragma once

#include <deque>
#include <span>
#include <vector>

#include "platform/render/draw/Batches.h"
#include "platform/render/draw/DrawList.h"
#include "platform/scene/Engine.h"
#include "platform/ui/canvas/CanvasScan.h"

namespace vt {

/// Knows every canvas that has woken, keeps the roots on the screen, and hands their triangles to the renderer.
class Canvases final : public System, public Drawable {
public:
    static Canvases& Get() { return Engine::Use<Canvases>(); }

    Canvases();

    void Add(Canvas& canvas) { all.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(all, &canvas); }

    /// In the order in which they woke, which is also that of drawing when nothing else decides.
    std::vector<const Canvas*> ShownRoots() const;
    void FitToScreen();

    void BeginFrame() override { FitToScreen(); }
    void DrawInCamera(DrawList& list) override;
    void DrawOverlay(DrawList& list) override;

private:
    /// The part of a root canvas that has one sort order.
    struct Sheet {
        Batches batches;
        Placement placement;
    };

    void DrawRoots(std::span<const Canvas* const> roots, DrawList& list);
    void FillSheets(const Canvas& root);

    std::vector<Canvas*> all;
    std::deque<Sheet> sheets;  ///< kept for their memory; a list is drawn before the next one is filled
    size_t sheetsInUse = 0;
};

}  // namespace vt
