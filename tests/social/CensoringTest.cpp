/*
 * Files player reports through the online service and checks the staff popup that lists them and
 * decides on them. Reports are sent first and the popup is spawned afterwards, then each showing
 * fetches the list and each decision goes back through the same service. RunOnline has to follow a
 * request before its effect can be read.
 */
#include <gmock/gmock.h>

#include "framework/popups/PopupCapability.h"
#include "game/localdata/LowImportantData.h"
#include "online/AWSServer.h"
#include "platform/scene/Node.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Text.h"
#include "social/CensoringItem.h"
#include "social/CensoringRecord.h"
#include "social/PopupCensoring.h"
#include "tests/support/CloudTest.h"

namespace vt {
namespace {

using testing::ElementsAre;

/// The staff's list over the local gateway, with players reported 1, 3 and 2 times.
class Censoring : public CloudTest {
protected:
    Censoring() {
        for (const auto& [id, reports] : {std::pair("eve", 1), std::pair("mallory", 3), std::pair("bob", 2)}) {
            for (int i = 0; i < reports; ++i) {
                cloud->StartRoutine(AWSServer::SendReport(id, "Name of " + std::string(id), "", {}));
                RunOnline();
            }
        }
        Spawn(R"({Canvas: {}, children: [{name: Popups, use: screens/popups/layer,
                  children: [{name: PopupCensoring, use: screens/social/PopupCensoring}]}]})");
        RunOnline();
    }

    static PopupCensoring& List() { return *Singleton<PopupCensoring>::Instance(); }

    // Decided rows stay in items and are only deactivated, so inactive ones are skipped. The order
    // is that of the list.
    std::vector<std::string> ShownNames() const {
        std::vector<std::string> names;
        for (const Ref<CensoringItem>& item : List().items) {
            if (item->GetNode().IsActive()) {
                names.push_back(item->NameText->GetText() + " " + item->CntText->GetText());
            }
        }
        return names;
    }

    // This initialiser runs before the constructor body, so the staff player is in place when the
    // reports are sent.
    std::shared_ptr<GamePlayer> player = PlayAs("staff");
};

TEST_F(Censoring, ListsTheMostReportedFirstAndHidesEachDecidedRow) {
    ShowPopup<PopupCensoring>(std::string());
    RunOnline(1);
    EXPECT_THAT(ShownNames(), ElementsAre("Name of mallory 3x", "Name of bob 2x", "Name of eve 1x"));

    // Clicking the second row and then the first shows that a new selection takes the earlier one
    // away.
    List().items[1]->OnClick();
    List().items[0]->OnClick();
    EXPECT_TRUE(List().items[0]->Selection->IsActive());
    EXPECT_FALSE(List().items[1]->Selection->IsActive());

    List().items[0]->Censor();
    // The row is dimmed at once, before any answer has come. It disappears only after the service
    // has run.
    EXPECT_EQ(List().items[0]->Cg->alpha, 0.5f);
    List().items[2]->Ignore();
    RunOnline(1);
    EXPECT_THAT(ShownNames(), ElementsAre("Name of bob 2x"));

    // The censored player is hidden from everybody; the dismissed one's reports are gone.
    ShowPopup<PopupCensoring>(std::string());
    RunOnline(1);
    EXPECT_THAT(ShownNames(), ElementsAre("Name of bob 2x"));
    // Fetching the reports also brings the hidden ids, which are then kept in the local data.
    cloud->StartRoutine(AWSServer::GetReports());
    RunOnline();
    EXPECT_THAT(Game::lowImportantData->HiddenUserIDs, testing::Contains("mallory"));
}

TEST_F(Censoring, ARecordThatCannotBeReadShowsWithoutItsCar) {
    // The record with 7 reports moves ahead of the one with 3. Neither yields a car, yet both stay
    // in the list, while an answer that is no JSON at all gives an empty list.
    const auto records = PopupCensoring::ReadRecords(
        R"({"Items":[{"userid":"a","user_name":"A","uad":"{broken","livery":"","cnt":3},
                     {"userid":"b","user_name":"B","uad":"{}","livery":"%%","cnt":7}]})");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]->userid, "b");
    EXPECT_EQ(records[0]->puad, nullptr);
    EXPECT_EQ(records[1]->puad, nullptr);
    EXPECT_TRUE(PopupCensoring::ReadRecords("error").empty());
}

}  // namespace
}  // namespace vt
