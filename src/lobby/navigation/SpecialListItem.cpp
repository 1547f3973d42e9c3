#include "lobby/navigation/SpecialListItem.h"

#include "framework/component/MPBehaviour.h"
#include "framework/component/MPBehaviourOf.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/LHelp.h"
#include "framework/utilities/SpriteSet.h"
#include "platform/core/date/DateTime.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Method.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace vt {

VT_CLASS(SpecialListItem, MPBehaviour, Icon, Icons, TimeLeftObject, TimeLeftText, Badge, SpeechBubbles, SpeechBG,
         SpeechText);
VT_METHODS(SpecialListItem, OnClick);

void SpecialListItem::Assign(std::shared_ptr<SpecialListData> entry) {
    MPBehaviourOf::Assign(entry);
    // Named for what it opens, so that scripts and logs can tell the buttons apart.
    GetNode().SetName(entry->Name);
    Icon->SetSprite(Icons->Get(entry->Name));
    SetActiveIfNeeded(Badge, entry->Badge);

    const bool countsDown = entry->EndTime != DateTime();
    SetActiveIfNeeded(TimeLeftObject, countsDown);
    if (countsDown) {
        SetText(TimeLeftText, LHelp::FormatTimeLeft(entry->EndTime));
    }

    SetActiveIfNeeded(SpeechBubbles, !entry->Speech.empty());
    if (!entry->Speech.empty()) {
        SpeechBG->SetColor(entry->SpeechColor);
        SetText(SpeechText, entry->Speech);
    }
}

void SpecialListItem::OnClick() const {
    // A copy, because the action may redraw the lobby, which rewrites the entry.
    if (const std::function<void()> action = IsAssigned() ? AssignedTo()->OnClick : nullptr) {
        action();
    }
}

}  // namespace vt
