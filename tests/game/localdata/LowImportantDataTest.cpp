/*
 * Checks how LowImportantData is trimmed, split into two stored records and read back. Records are
 * written through `data` or as raw JSON, and Load then builds a separate object, so the checks see
 * what was stored and not what `data` still holds.
 */
#include <gtest/gtest.h>

#include "game/localdata/LowImportantData.h"
#include "livery/LiverySetup.h"
#include "platform/core/text/Strings.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/Storage.h"
#include "tests/support/LoggedErrors.h"
#include "tests/support/TempFolder.h"

namespace vt {
namespace {

using ECard = MetaGame::ECard;

class LocalData : public testing::Test {
protected:
    static std::shared_ptr<LiverySetup> Livery(std::string skin) {
        auto livery = std::make_shared<LiverySetup>();
        livery->skin = std::move(skin);
        return livery;
    }

    TempFolder folder;
    // Declared after `folder`, because its initializer takes that folder's path.
    Storage storage{folder.Path(), folder.Path()};
    LowImportantData data;
};

TEST_F(LocalData, RemembersTheLastTwentyCarsAndTheirDiversity) {
    EXPECT_EQ(data.GetCardDiversity(), 0);
    for (int i = 0; i < 25; ++i) {
        data.RegisterCarUsage(static_cast<ECard>(i / 2));
    }

    const auto loaded = LowImportantData::Load();
    // Calls 5 to 24 remain: 2 once, 3 to 11 twice each, 12 once, so 11 kinds in 20 places. Save is
    // not called here; RegisterCarUsage has to store them itself.
    ASSERT_EQ(loaded->CarUsage.size(), 20);
    EXPECT_EQ(loaded->CarUsage.front(), static_cast<ECard>(2));
    EXPECT_FLOAT_EQ(loaded->GetCardDiversity(), 11.0f / 20);
}

TEST_F(LocalData, KeepsTheNewestDraftsAndStoresTheCommunityApart) {
    data.LiveryDraft = {Livery("a"), Livery("b"), Livery("c")};
    data.CommunityLiveries = {Livery("shared")};
    data.Save();
    data.SaveCommunityLiveries();

    EXPECT_FALSE(Contains(SettingsStore::GetString("LowImportantData"), "shared"));
    const auto loaded = LowImportantData::Load();
    ASSERT_EQ(loaded->LiveryDraft.size(), 2);
    // The newest draft stands first, so the cut to two drops "c".
    EXPECT_EQ(loaded->LiveryDraft[1]->skin, "b");
    EXPECT_EQ(loaded->CommunityLiveries.at(0)->skin, "shared");
}

TEST_F(LocalData, DamageCostsOnlyTheRecordThatItHit) {
    ExpectError("CommunityLiveries is damaged");
    SettingsStore::SetString("LowImportantData", R"({"TotalRaceWins":7})");
    SettingsStore::SetString("CommunityLiveries", "{\"ls\":[");
    EXPECT_EQ(LowImportantData::Load()->TotalRaceWins, 7);

    ExpectError("LowImportantData is damaged");
    // The text breaks off after a readable InitAds, yet the default comes back: a damaged record
    // is dropped whole.
    SettingsStore::SetString("LowImportantData", R"({"InitAds":false,"CarUsage":)");
    EXPECT_TRUE(LowImportantData::Load()->InitAds);
}

}  // namespace
}  // namespace vt
