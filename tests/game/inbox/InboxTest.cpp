/*
 * Checks which messages a profile receives, what rewards they carry, when they expire and how the
 * rows show them. Most tests fill in fields of the player, call InboxConfig and read
 * player->Inbox, which the fixture has emptied so that counts start at zero. The processed
 * versions stored in the profile, and its Compensated flag, keep a message from being posted
 * twice; tests reset them to make a message due again. The last tests build rows from nodes and
 * click them.
 */
#include <gmock/gmock.h>

#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "game/inbox/InboxConfig.h"
#include "game/inbox/InboxItem.h"
#include "game/inbox/InventoryItem.h"
#include "game/profile/Card.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/ui/graphics/Text.h"
#include "tests/support/GameTest.h"

namespace vt {

// Shows nothing and merely holds the amount assigned to it, so that a test can read it back
// through AssignedTo().
class AmountProbe : public MPBehaviourOf<UniAmount> {};
VT_CLASS(AmountProbe, MPBehaviour);

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Finds the first car of the given rarity in the order of the enum. Two calls with one rarity
// therefore give separate cards of the same car, so a test that needs different cars has to ask
// for different rarities.
std::shared_ptr<Card> CardOf(MetaGame::Rank rarity, int level) {
    for (const MetaGame::ECard car : EnumValues<MetaGame::ECard>()) {
        if (auto card = std::make_shared<Card>(car); card->GetBaseRarity() == rarity) {
            card->level = level;
            return card;
        }
    }
    throw std::logic_error("no car has this rarity");
}

class Inbox : public GameTest {
protected:
    Inbox() { player->Inbox.clear(); }

    // Makes the profile look like one that was never converted, then converts it. Cars, parts and
    // chests have to be set before this call.
    void ConvertAsOldProfile() {
        player->ProcessedVersion = "0.99";
        player->Compensated = false;
        config.Compensation(*player);
    }

    // Compares only the beginning of the text, so a title may be shortened. The reference belongs
    // to the inbox and is good only while the message stays there. A missing message throws, which
    // fails the test at once.
    const InboxMessage& MessageTitled(std::string_view title) const {
        for (const auto& message : player->Inbox) {
            if (message->Message.starts_with(title)) {
                return *message;
            }
        }
        throw std::logic_error("no such message");
    }

    InboxConfig& config = *Game::settings().InboxConfig;
};

TEST_F(Inbox, PostsAVersionsNewsOnceAndInTheReadersLanguage) {
    config.ProcessVersionMessages(*player);
    EXPECT_TRUE(player->Inbox.empty());

    // The news is worded when it is posted, in the language that the game speaks; a traditional Chinese reader
    // gets traditional characters, and every other language its own words.
    const Lang spoken = Game::localization->currentLanguage;
    for (const auto& [language, title] :
         {std::pair{Lang::TChinese, "歡迎來到 Velotrax！\n"}, std::pair{Lang::German, "Willkommen bei Velotrax!\n"}}) {
        player->Inbox.clear();
        // Without a processed version the news is due again, even though the round before has
        // already posted it.
        player->InboxProcessedVersion = "";
        player->Language = language;
        Game::localization->currentLanguage = language;
        config.ProcessVersionMessages(*player);
        // The second call must add nothing, because the first one has noted the version.
        config.ProcessVersionMessages(*player);
        ASSERT_EQ(player->Inbox.size(), 1);
        EXPECT_THAT(player->Inbox[0]->Message, StartsWith(title));
        EXPECT_FALSE(player->Inbox[0]->Rewards.empty());
    }
    // The texts are shared through a static pointer, so the language is put back for whatever runs
    // next.
    Game::localization->currentLanguage = spoken;
}

TEST_F(Inbox, DropsOnlyExpiredMessages) {
    // Zero means that a message does not expire. After two days the message with one day is gone,
    // while those with zero and three days stay.
    for (const int days : {0, 1, 3}) {
        player->Inbox.push_back(InboxMessage{.Expire = days}.MakeInstance());
    }
    AdvanceClock(TimeSpan::FromDays(2));
    InboxConfig::UpdateInbox(*player);

    ASSERT_EQ(player->Inbox.size(), 2);
    EXPECT_EQ(player->Inbox[0]->Expire, 0);
}

TEST_F(Inbox, AnOldProfileIsPaidForItsFundPartsAndPacksOnce) {
    player->GFIAP_L1 = true;
    player->GFClaimed_L1 = 0b11;
    player->Parts = {{"Engine1"}, {"Tires4"}, {"Odd"}};
    player->NormalChests = {{0}, {2}, {4}, {9}};
    const int64_t actions = player->ActionCounter;
    ConvertAsOldProfile();

    EXPECT_THAT(player->Inbox.front()->Message, StartsWith("Welcome to the new garage"));
    EXPECT_THAT(MessageTitled("Growth Fund").Rewards, ElementsAre(UniAmount::Currency(UniIDs::HardCurrency, 7200)));
    EXPECT_THAT(MessageTitled("Your old parts").Message, HasSubstr("Rank S ×1: 0 gems, 10000 coins, 16 Part"));
    // The line for rank S names no gems, so the 70 gems come from the other parts. The rewards of
    // all parts are added up by currency into a single message.
    EXPECT_THAT(MessageTitled("Your old parts").Rewards, ElementsAre(UniAmount::Currency(UniIDs::HardCurrency, 70),
                                                                     UniAmount::Currency(UniIDs::SoftCurrency, 10000),
                                                                     UniAmount::Currency(UniIDs::CouponPart, 16)));
    EXPECT_THAT(MessageTitled("Your unopened").Rewards, ElementsAre(UniAmount::Currency(UniIDs::HardCurrency, 290)));
    // The purchase flag is cleared along with the payment, so the fund cannot be paid out a second
    // time.
    EXPECT_FALSE(player->GFIAP_L1);
    EXPECT_GE(player->ActionCounter, actions + 10000);

    const size_t posted = player->Inbox.size();
    // Compensation is called directly here, because ConvertAsOldProfile would first reset the
    // version and the flag that mark the profile as done.
    config.Compensation(*player);
    EXPECT_EQ(player->Inbox.size(), posted);
}

TEST_F(Inbox, AnOldProfilesCarsAreLevelledAnewAndEachOnlyOnce) {
    const auto common = CardOf(MetaGame::Rank::Tier1, 3);
    const auto legendary = CardOf(MetaGame::Rank::Tier4, 9);
    const auto seenOnly = CardOf(MetaGame::Rank::Tier3, 5);
    // Five entries in three lists describe only three cars. The copies differ as objects, so
    // duplicates have to be recognised by the type of the car.
    player->Cards = {common};
    player->OwnedCards = {common->Copy(), legendary};
    player->InCollectionCards = {legendary->Copy(), seenOnly};
    ConvertAsOldProfile();

    ASSERT_EQ(player->Cards.size(), 3);
    // The test still holds the card it put in, so this shows that the level is changed on that
    // very object.
    EXPECT_EQ(common->level, 4);
    EXPECT_EQ(player->GetOwnedCard(legendary->type)->level, 30);
    // A car found only in the collection list joins the others at level 1; its old level 5 counts
    // for nothing.
    EXPECT_EQ(player->GetOwnedCard(seenOnly->type)->level, 1);

    int tokens = 0;
    for (const UniAmount& reward : MessageTitled("Your cars").Rewards) {
        // A balance of zero also shows that the reward is still waiting in the message and has not
        // been paid yet.
        EXPECT_EQ(player->GetCurrency(reward.id), 0) << "an id that is no currency would be logged";
        tokens += reward.amount;
    }
    // The common car brings 3 and the legendary one 30. The car that was only seen adds nothing.
    EXPECT_EQ(tokens, 3 + 30);
    EXPECT_THAT(MessageTitled("Your cars").Message, HasSubstr(" (Rank: C): level 3 is now level 4, plus 3 materials"));
    EXPECT_THAT(MessageTitled("Your cars").Message,
                HasSubstr(" (Rank: S): level 9 is now level 30, plus 30 materials"));
}

TEST_F(Inbox, ThanksTheEarlyOwnerOfASkinForTheBetterOneOnly) {
    // Either skin could earn thanks, but owning both must bring one message, not two.
    player->Skins = {"STARTUP_sk1", "STARTUP_sk3"};
    player->InboxProcessedVersion = "2.3.16(16)";
    config.Compensation(*player);

    ASSERT_EQ(player->Inbox.size(), 1);
    EXPECT_THAT(player->Inbox[0]->Message, StartsWith("A thank-you"));
}

TEST_F(Inbox, ARowLosesItsBadgeAndGainsAnExpiryWhenItIsRead) {
    // The fields of the row refer to its children by name, and the dot stands for the row's own
    // node. Renaming a child means changing the line above it too.
    const Ref<InboxItem> row = Spawn(R"(
        InboxItem: {Icon: ., Message: Title, Expiration: Expiry, Badge: Badge,
                    IconWithRewards: icons/gift, IconWithoutRewards: icons/mail}
        Image: {}
        children: [{name: Title, Text: {}}, {name: Expiry, Text: {}}, {name: Badge}]
    )")
                                   ->Get<InboxItem>();

    row->Assign(InboxMessage{.Message = "Hello\nthere"}.MakeInstance());
    // A row has room for a title only, so it shows the text up to the first line break.
    EXPECT_EQ(row->Message->GetText(), "Hello");
    EXPECT_TRUE(row->Badge->IsActive());
    // This message was made without an expiry, so there is nothing to show until it is read.
    EXPECT_FALSE(row->Expiration->GetNode().IsActive());

    row->OnClick();
    EXPECT_FALSE(row->Badge->IsActive());
    EXPECT_THAT(row->Expiration->GetText(), HasSubstr("14"));
}

TEST_F(Inbox, AnInventoryRowCheatsOnlyInADebugBuild) {
    const Ref<Node> node = Node::Create("Row");
    const Ref<InventoryItem> row = node->Add<InventoryItem>();
    row->Item = node->Add<AmountProbe>();
    row->Assign(std::make_shared<InventoryData>(InventoryData{.name = UniIDs::Snippet,
                                                              .get = [](GamePlayer& owner) { return owner.Snippet; },
                                                              .plus = [](GamePlayer& owner) { ++owner.Snippet; }}));
    // Outside a debug build this press must do nothing. Had it counted, the sum at the end would
    // be 101.
    row->Plus();

    Device::Current().isDebugBuild = true;
    Input::PressKey(Key::Shift);
    // A frame has to pass before the game sees the key as held.
    RunFrames();
    // With Shift held, one press runs the step of one a hundred times, which takes the amount from
    // 0 to 100.
    row->Plus();
    // The row reads the amount anew through get and hands it to its item, where the probe keeps
    // it.
    row->ReAssign();
    EXPECT_EQ(row->Item.As<AmountProbe>()->AssignedTo(), UniAmount::Currency(UniIDs::Snippet, 100));
}

}  // namespace
}  // namespace vt
