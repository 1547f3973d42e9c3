/*
 * Works out what a task pays and where its button leads, using the tables of the current
 * TaskSettings.
 */
#include "progress/TaskDefinition.h"

#include <fmt/format.h>

#include "game/amounts/UniIDs.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "progress/TaskSettings.h"

namespace vt {

VT_RECORD(TaskDefinition, ID, Type, Steps, Reward, RewardToken);

UniAmount TaskDefinition::GetReward(ETaskSeries series, MetaGame::League league) const {
    const std::vector<float>& scales = TaskSettings::Current().DailyPerLeagueCoinMultiplier;
    const bool isCoins = Reward.type == UniAmount::Type::CURRENCY && Reward.id == UniIDs::SoftCurrency;
    // Without a scale table, or for a reward that is not a positive sum of coins, the configured
    // reward stands.
    if (series != ETaskSeries::Daily || !isCoins || Reward.amount <= 0 || scales.empty()) {
        return Reward;
    }

    // Leagues beyond the table use its last entry. With scales 1, 1.5 and 2, a league of value 5
    // takes index 2, so 100 coins become 200.
    const float scale = scales[Clamp<ptrdiff_t>(static_cast<ptrdiff_t>(league), 0, std::ssize(scales) - 1)];
    return Reward.CopyWithDifferentAmount(RoundToInt(static_cast<float>(Reward.amount) * scale));
}

std::string_view TaskDefinition::GoToAction() const {
    const std::vector<TaskTypeSettings>& types = TaskSettings::Current().TaskTypeSettings;
    // The first entry for the type wins.
    const auto found = std::ranges::find(types, Type, &TaskTypeSettings::Task);
    return found != types.end() ? found->GoToAction : std::string_view();
}

std::string TaskDefinition::ToString() const {
    const std::string tokens = RewardToken > 0 ? fmt::format("{} tokens \t", RewardToken) : "";
    const std::string steps = Steps > 0 ? fmt::format(" {}", Steps) : "";
    return fmt::format("{} \t{} \t{}{}{}", ID, Reward.ToString(), tokens, EnumName(Type), steps);
}

}  // namespace vt
