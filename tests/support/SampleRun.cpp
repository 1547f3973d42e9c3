/*
 * Makes up a recorded run without driving one, by filling a track record with computed positions
 * and encoding it into the save.
 */
#include "tests/support/SampleRun.h"

#include "framework/settings/UserAdditionalData.h"
#include "race/record/CarRecord.h"

namespace vt {

CarRecordSave SampleRun(const std::string& driver, int32_t slot, float seconds, int samples) {
    CarRecord record({}, {}, {}, seconds);
    for (int i = 0; i < samples; ++i) {
        // Sample 8 lies at (1, 0, 80) with its nose at (1, 0, 82): x repeats from 0 to 6 while z
        // keeps growing.
        record.pos.emplace_back(i % 7, 0, 10 * i);
        record.nosePos.emplace_back(i % 7, 0, 10 * i + 2);
    }

    const auto setup = std::make_shared<UserAdditionalData>(UserAdditionalData{.skin = "TRUE86_sk1"});
    return {MetaGame::League::League1,
            0,
            1,
            slot,
            MetaGame::ECard::TRUE86,
            driver,
            "00_Default",
            seconds,
            seconds,
            MetaGame::Rank::Tier2,
            3,
            4,
            driver,
            setup,
            record.Encode()};
}

}  // namespace vt
