#include "lobby/toolkit/UIAnim.h"

#include <vector>

#include "platform/core/Lists.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

namespace vt {
namespace {

constexpr float kHoldSeconds = 3;  ///< of real time, from the latest hold of any counter

struct CounterHolds : System {
    std::vector<UIAnim::BlockingType> blocks;
    float lastBlockTime = 0;
};

}  // namespace

void UIAnim::Block(BlockingType counter) {
    auto& holds = Engine::Use<CounterHolds>();
    holds.blocks.push_back(counter);
    holds.lastBlockTime = Time::RealNow();
}

bool UIAnim::IsBlocking(BlockingType counter) {
    auto& holds = Engine::Use<CounterHolds>();
    if (Time::RealNow() > holds.lastBlockTime + kHoldSeconds) {
        holds.blocks.clear();
    }
    return Holds(holds.blocks, counter);
}

}  // namespace vt
