#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/amounts/UniAmount.h"

namespace vt {

class GamePlayer;
class LowImportantData;

/// What a player sends to the support staff.
struct SupportTicketRequest {
    std::shared_ptr<GamePlayer> profile;
    std::shared_ptr<LowImportantData> additionalData;
    std::string context;
    std::string message;
};

/// The staff's answer, and what it does to the profile.
struct SupportTicketResult {
    std::string Id;
    int32_t Resolved = 0;  ///< 0 while open; above 0 the rest applies; below 0 it was closed without action
    int32_t Gems = 0;
    std::string Message;
    std::string Plate;
    bool WsdxaBehjrha = false;  ///< replace the profile by a new one
    bool ForceTrophies = false;
    int32_t ForceTrophiesCount = 0;
    bool ResetChallenges = false;
    bool ResetSeason = false;
    bool ResetSpecialDeals = false;
    bool ResetTrophyHunt = false;
    bool GooglePlayLoadOption = false;
    bool AWSStrongLoadOption = false;
    std::vector<UniAmount> Rewards;
};

}  // namespace vt
