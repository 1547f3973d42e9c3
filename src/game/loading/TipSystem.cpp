#include "game/loading/TipSystem.h"

#include "framework/localization/Localization.h"
#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "platform/core/log/Console.h"
#include "platform/core/random/Random.h"

namespace vt {

std::string TipSystem::GetTip() {
    if (!Game::localization || !Game::gamePlayer) {
        return LoadingUI::ICPMessage();
    }

    // A row of the text table that lacks the current language throws, and no load may stop for want of a tip.
    try {
        using EKey = Localization::EKey;
        const auto tip = static_cast<EKey>(Random::Int(static_cast<int>(EKey::TIP1), static_cast<int>(EKey::TIPMAX)));
        return Game::localization->Get(EKey::TIP, false) + Game::localization->Get(tip, false);
    } catch (const std::exception& error) {
        Console::Error("No tip to show: {}", error.what());
        return LoadingUI::ICPMessage();
    }
}

}  // namespace vt
