#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/settings/MetaGame.h"
#include "platform/scene/content/Assets.h"
#include "social/InboxMessage.h"

namespace vt {

class GamePlayer;

/// The news of one version of the app.
class VersionInboxMessage : public Asset {
public:
    std::string Version;  ///< such as "2.3.17(17)"
    InboxMessage Message;
    InboxMessage MessageCN;  ///< for both kinds of Chinese, when it has a text
};

/// The inbox's rules, and the templates of the messages that the game itself posts.
class InboxConfig : public Asset {
public:
    int32_t DefaultExpirationDays = 14;  ///< after reading, for a message with no expiry of its own
    MetaGame::League UnlocksAt = MetaGame::League::League2;
    std::vector<Ref<VersionInboxMessage>> VersionMessages;

    InboxMessage SeasonEndMessage;
    InboxMessage TrophyHuntPrevMessage;
    InboxMessage DebugTemplate;

    InboxMessage CompensationGeneral;
    InboxMessage CompensationFirstWeekQuest;
    InboxMessage CompensationGrowthFund;  ///< takes the gems
    InboxMessage CompensationActivityRewards;
    InboxMessage CompensationParts;  ///< takes count, gems, coins and coupons for each of the four tiers
    InboxMessage CompensationCars;
    InboxMessage CompesationCar;     ///< only its key is used, for each car's line
    InboxMessage CompensationPacks;  ///< takes the gems for each of the four kinds
    InboxMessage CompensationLiveryUnlockingSkin;
    InboxMessage CompensationSTARTUPSK3SkinDeal;
    InboxMessage CompensationSTARTUPSK1SkinDeal;

    /// Drops the messages that have expired.
    static void UpdateInbox(GamePlayer& player);
    /// Posts the news of every version that the profile has not seen.
    void ProcessVersionMessages(GamePlayer& player) const;
    /// Makes up for whatever older versions of the game gave and this one lacks. It pays once, however often it runs.
    void Compensation(GamePlayer& player) const;
};

}  // namespace vt
