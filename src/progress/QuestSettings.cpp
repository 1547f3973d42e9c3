/*
 * Lists the fields of a quest, its days and its reward tiers for reflection.
 */
#include "progress/QuestSettings.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(TaskDayDefinition, Tasks);
VT_RECORD(FWTierDefinition, Requirement, Reward);
VT_CLASS(QuestSettings, Asset, MetaEvent, NotFinishedToast, Tasks, Tiers);

}  // namespace vt
