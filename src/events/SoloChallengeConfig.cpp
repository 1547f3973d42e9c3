#include "events/SoloChallengeConfig.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_ENUM(SoloLevelType, TIME, STYLE, BOWLING);
VT_RECORD(SoloLevel, TimeLimit, ScoreLimit, Rewards);
VT_RECORD(SoloStage, Type, Zone, Levels);
VT_CLASS(SoloChallengeConfig, Asset, Version, Stages);

}  // namespace vt
