/*
 * Saves the profile, an event state and the local data while the disk has no room, then checks
 * what is left on the disk and what the player is told. The fixture puts a dormant CloudKit in
 * place and disables the controller, and the tests run frames by hand to let dialogs appear. An
 * error that a save should log is announced before that save.
 */
#include "desktop/phone/SimulatedPhone.h"
#include "events/EventStateFiles.h"
#include "events/VeloRankState.h"
#include "game/localdata/LowImportantData.h"
#include "online/CloudKit.h"
#include "platform/storage/Files.h"
#include "tests/support/DiskLimit.h"
#include "tests/support/GameTest.h"

namespace vt {
namespace {

class FullDisk : public GameTest {
protected:
    FullDisk() {
        // The popup waits for the component. It stays dormant, so that no login begins.
        CloudKit::Instance = Node::CreateDormant("CloudKit")->Add<CloudKit>();
        game->SetEnabled(false);
        Game::SetGamePlayer(player);
        week.ID = "week";
    }

    /// The titles of the dialogs that the phone shows, each answered as it comes.
    std::vector<std::string> ShownTitles() {
        std::vector<std::string> titles;
        // Ten frames pass before each look, because a dialog may need some to appear. The loop
        // ends at the first look that finds none.
        for (RunFrames(10); dialogs.Front() != nullptr; RunFrames(10)) {
            titles.push_back(dialogs.Front()->title);
            dialogs.Answer(std::string(dialogs.Front()->choices.back().label));
        }
        return titles;
    }

    void SaveEverything(int number) {
        player->SetSoftCurrency(number);
        player->Save(true);
        week.Week = number;
        week.Save();
        const auto local = LowImportantData::Load();
        local->TotalRaceWins = number;
        local->Save();
    }

    PhoneDialogs& dialogs = SimulatedPhone::Install().dialogs;
    VeloRankState week;
};

TEST_F(FullDisk, TheOldEventFileStaysAndOnlyTheFirstFailureIsPutToThePlayer) {
    SaveEverything(1);
    ExpectError("Cannot save");
    {
        // The limit lives only as long as this block, so the read at the end of the test runs
        // without it.
        const DiskLimit full(0);
        SaveEverything(2);
        SaveEverything(3);
        EXPECT_EQ(ShownTitles(), std::vector<std::string>{"Storage error"});
        // The earlier dialog has been answered by now. A failure that still raises none shows that
        // the report itself is remembered, not just an open dialog.
        SaveEverything(4);
        EXPECT_EQ(ShownTitles(), std::vector<std::string>{});
    }

    const auto stored = EventStateFiles("velorank_").Read<VeloRankState>("week");
    ASSERT_NE(stored, nullptr);
    // The value 1 comes from the save made before the limit. The failed saves of 2, 3 and 4 must
    // neither replace nor damage it.
    EXPECT_EQ(stored->Week, 1u);
}

TEST_F(FullDisk, AFailureOfAnotherKindIsLoggedButNotPutToThePlayer) {
    ExpectError("Cannot save velorank_week.data");
    // A directory that already bears the file's name makes the write fail although the disk has
    // room.
    std::filesystem::create_directory(Files::Data().PathOf("velorank_week.data"));
    week.Save();
    EXPECT_EQ(ShownTitles(), std::vector<std::string>{});
}

}  // namespace
}  // namespace vt
