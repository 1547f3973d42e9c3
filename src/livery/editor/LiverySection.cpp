#include "livery/editor/LiverySection.h"

#include "framework/localization/Localization.h"
#include "game/controller/Game.h"
#include "livery/LiveryCollection.h"
#include "livery/editor/LiveryItemUI.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/scene/Node.h"
#include "platform/ui/graphics/Text.h"

namespace vt {

VT_CLASS(LiverySection, MPBehaviour, CategoryText, Offset);

void LiverySection::Assign(std::shared_ptr<LiveryCollection> collection) {
    MPBehaviourOf::Assign(collection);
    AssignSubArray(collection->liveries, items, Offset);
    // Each tile is named for its sticker, so that it can be found among its like.
    for (const Ref<LiveryItemUI>& item : items) {
        if (item->IsAssigned()) {
            item->GetNode().SetName("Sticker" + std::to_string(item->AssignedTo()->ID));
        }
    }
    CategoryText->SetText(Game::localization->Get("LIVERYCAT_" + EnumName(collection->category)));
}

}  // namespace vt
