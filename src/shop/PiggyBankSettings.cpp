#include "shop/PiggyBankSettings.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(PiggyBankTier, IAP, ValueStarting, ValueFull, GemsStarting, GemsFull, GemsPerRace, TimeleftAfterFull);
VT_RECORD(PiggyBankEvent, MetaEvent, Tiers);
VT_CLASS(PiggyBankSettings, Asset, UnlockLeague, Cooldown, Tiers, EventTiers);

}  // namespace vt
