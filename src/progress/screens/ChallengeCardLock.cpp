/*
 * Shows a challenge card in one of three states, chosen from the player's highest league first and
 * the account id second. The league is tested first, so a card that is still locked does not ask
 * for a connection, even when CloudKitID is empty.
 */
#include "progress/screens/ChallengeCardLock.h"

#include "framework/localization/Localization.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/SpriteSet.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/reflect/Enum.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Node.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace vt {

using EKey = Localization::EKey;

void ChallengeCardLock::Show(MetaGame::League unlocksAt) const {
    GamePlayer& player = *Game::gamePlayer;
    if (player.HighestLeague() < unlocksAt) {
        SetActiveIfNeeded(lock, true);
        // Leagues count from 0 in the enum and from 1 on screen, so the value 2 is shown as league
        // 3.
        const std::string league =
            Format(Game::localization->Get(EKey::LEAGUENUMBER_0NUMBER), static_cast<int32_t>(unlocksAt) + 1);
        SetText(text, Format(Game::localization->Get(EKey::CHALLENGES_LOCKED), league));
        button->SetInteractable(false);
        icon->SetSprite(Game::leagueArt->Get(EnumName(unlocksAt)));
        banner->SetSprite(Game::leagueGradients->Get(EnumName(unlocksAt)));
        SetActiveIfNeeded(noConnection, false);
    } else if (!player.CloudKitID.empty()) {
        button->SetInteractable(true);
        SetActiveIfNeeded(lock, false);
        SetActiveIfNeeded(noConnection, false);
    } else {
        SetActiveIfNeeded(noConnection, true);
    }
}

}  // namespace vt
