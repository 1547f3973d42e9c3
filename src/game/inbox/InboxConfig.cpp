/*
 * Drops expired messages from a profile's inbox and posts the news of versions that are new to it.
 * InboxProcessedVersion marks how far the profile has come, and moves to the app's version once
 * the news is out.
 */
#include "game/inbox/InboxConfig.h"

#include "framework/utilities/LHelp.h"
#include "game/profile/GamePlayer.h"
#include "online/CloudKit.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Collation.h"

namespace vt {

VT_CLASS(VersionInboxMessage, Asset, Version, Message, MessageCN);
VT_CLASS(InboxConfig, Asset, DefaultExpirationDays, UnlocksAt, VersionMessages, SeasonEndMessage, TrophyHuntPrevMessage,
         DebugTemplate, CompensationGeneral, CompensationFirstWeekQuest, CompensationGrowthFund,
         CompensationActivityRewards, CompensationParts, CompensationCars, CompesationCar, CompensationPacks,
         CompensationLiveryUnlockingSkin, CompensationSTARTUPSK3SkinDeal, CompensationSTARTUPSK1SkinDeal);

void InboxConfig::UpdateInbox(GamePlayer& player) {
    std::erase_if(player.Inbox, [](const std::shared_ptr<InboxMessage>& message) {
        // An expiry of 0 means that time alone never removes the message.
        return message->Expire != 0 && LHelp::GetTimeLeft(DateTime::FromBinary(message->Expire)) <= 0;
    });
}

void InboxConfig::ProcessVersionMessages(GamePlayer& player) const {
    const std::string appVersion = CloudKit::GetVersionDescription();
    const auto isNew = [&](const std::string& version) { return Collate(player.InboxProcessedVersion, version) < 0; };
    const bool readsChinese = player.Language == Lang::Chinese || player.Language == Lang::TChinese;

    for (const Ref<VersionInboxMessage>& news : VersionMessages) {
        // The comparison is strict: a profile processed at 2.3.17(17) doesn't get that version's
        // news again. One that isn't behind the app gets none.
        if (isNew(appVersion) && isNew(news->Version)) {
            const bool useChinese = readsChinese && !news->MessageCN.Message.empty();
            player.Inbox.push_back((useChinese ? news->MessageCN : news->Message).MakeInstance());
        }
    }
    // This must follow the loop: isNew reads the field through a reference, and would reject the
    // remaining news.
    player.InboxProcessedVersion = appVersion;
}

}  // namespace vt
