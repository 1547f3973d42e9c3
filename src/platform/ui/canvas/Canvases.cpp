/*
 * Gathers the running root canvases, fills sheets of batches from them and hands those to a draw
 * list, either for one camera or for the overlay. DrawRoots fills every sheet before it adds the
 * first, because a later label can make earlier ones stale. Sheets are reused from one call to the
 * next, and `sheetsInUse` tells how many of them hold current content.
 */
#include "platform/ui/canvas/Canvases.h"

#include <algorithm>

#include "platform/render/Graphics.h"
#include "platform/render/scene/Camera.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasBatcher.h"
#include "platform/ui/graphics/Lettering.h"

namespace vt {
namespace {

/// Letters that fill the atlas even when it starts afresh would keep it turning over for ever.
constexpr int kMostAtlasTurnovers = 3;

}  // namespace

Canvases::Canvases() {
    Graphics::Add(*this);
}

std::vector<const Canvas*> Canvases::ShownRoots() const {
    std::vector<const Canvas*> roots;
    std::ranges::copy_if(all, std::back_inserter(roots),
                         [](const Canvas* canvas) { return canvas->IsRunning() && !canvas->Parent(); });
    return roots;
}

void Canvases::FitToScreen() {
    for (Canvas* canvas : all) {
        canvas->FitToScreen();
    }
}

void Canvases::DrawInCamera(DrawList& list) {
    std::vector<const Canvas*> roots = ShownRoots();
    std::erase_if(roots, [&](const Canvas* root) {
        // A canvas in the world shows to any camera that sees its layer, whichever camera it was
        // given. The others need this very camera, which leaves out overlays, as they have none.
        return root->IsInWorld() ? !list.Sees(root->GetNode().Layer()) : root->GetCamera().Get() != &list.GetCamera();
    });
    DrawRoots(roots, list);
}

void Canvases::DrawOverlay(DrawList& list) {
    std::vector<const Canvas*> roots = ShownRoots();
    std::erase_if(roots, [](const Canvas* root) { return root->IsInWorld() || root->GetCamera(); });
    DrawRoots(roots, list);
}

void Canvases::DrawRoots(std::span<const Canvas* const> roots, DrawList& list) {
    if (roots.empty()) {
        return;
    }

    // A new letter can make the atlas move the others, and then the labels that were already done are stale.
    Lettering& lettering = Lettering::Get();
    // At most four passes run, a first and three repeats. Each starts again at sheet 0, and a pass
    // during which the generation holds leaves no label stale.
    for (int turnovers = 0; turnovers <= kMostAtlasTurnovers; ++turnovers) {
        const int generation = lettering.atlas.Generation();
        sheetsInUse = 0;
        for (const Canvas* root : roots) {
            FillSheets(*root);
        }
        if (lettering.atlas.Generation() == generation) {
            break;
        }
    }
    lettering.UpdateTexture();

    for (size_t i = 0; i < sheetsInUse; ++i) {
        list.Add(sheets[i].batches, sheets[i].placement);
    }
}

void Canvases::FillSheets(const Canvas& root) {
    CanvasBatcher batcher(root);
    Sheet* sheet = nullptr;

    for (const ShownGraphic& shown : ScanCanvas(root)) {
        // The scan comes sorted, so a change of order is enough to split it: orders 0, 0, 5 make
        // two sheets.
        if (sheet == nullptr || sheet->placement.sortOrder != shown.sortOrder) {
            // This only ever grows the store, so sheets left from a fuller draw keep their memory.
            sheets.resize(std::max(sheets.size(), sheetsInUse + 1));
            sheet = &sheets[sheetsInUse++];
            sheet->batches.Clear();
            sheet->placement = {root.GetNode().LocalToWorld(), root.GetNode().Position(), shown.sortOrder};
        }
        batcher.Add(shown, sheet->batches);
    }
}

}  // namespace vt
