/*
 * Turns the raw results of a week into points and an order. ComputeScore has each day ranked by
 * GetRecords, which gives the rows their places, and sums the points that GetScore reads from the
 * tier's table. Rows reach their day and week through weak pointers, and without these there are
 * no rows and no points.
 */
#include <algorithm>
#include <compare>

#include "events/VeloRankRankConfig.h"
#include "events/VeloRankState.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/Lists.h"

namespace vt {

void VeloRankRecord::SetGP(const GamePlayer& player) {
    UserID = player.CloudKitID;
    Name = player.Name;
    Plate = player.Plate;
}

void VeloRankRecord::ComputeScore() {
    Score = 0;
    TotalTime = 0;

    const auto week = State.lock();
    if (!week) {
        return;
    }

    for (const auto& day : week->Days) {
        // The link comes first, because GetRecords returns nothing for a day that has no week.
        day->State = week;
        for (const auto& result : day->GetRecords()) {
            if (result->UserID == UserID) {
                Score += result->GetScore();
                TotalTime += result->ResultTime;
            }
        }
    }
}

bool VeloRankRecord::Sorter(const std::shared_ptr<VeloRankRecord>& a, const std::shared_ptr<VeloRankRecord>& b) {
    if (a->Score != b->Score) {
        return a->Score > b->Score;
    }

    // Times come from other players. This order holds even among those that are not numbers.
    const std::weak_ordering byTime = std::weak_order(a->TotalTime, b->TotalTime);
    // Equal points go to the lower total time, then to the lower id, so that the order does not
    // depend on how the list arrived.
    return byTime != 0 ? byTime < 0 : a->UserID < b->UserID;
}

int32_t VeloRankDayRecord::GetScore() const {
    const auto day = Day.lock();
    const auto week = day ? day->State.lock() : nullptr;
    // Places count from 1 and the table from 0, so first place reads entry 0.
    return week && ResultTime > 0 ? week->GetConfig()->PlacementTable->Get(Place - 1) : 0;
}

std::vector<std::shared_ptr<VeloRankDayRecord>> VeloRankDay::GetRecords() {
    const auto week = State.lock();
    if (!week) {
        return {};
    }

    std::ranges::stable_sort(Records, Sorter);

    const size_t seats = week->GetConfig()->PlayerCount();
    // With 20 seats and 6 results, 14 blank rows are made. If a seventh result arrives later, all
    // 14 are kept and the resize below cuts the one too many.
    while (Records.size() + dummyRecords.size() < seats) {
        dummyRecords.push_back(std::make_shared<VeloRankDayRecord>());
    }
    std::vector<std::shared_ptr<VeloRankDayRecord>> rows = Records;
    rows.insert(rows.end(), dummyRecords.begin(), dummyRecords.end());
    rows.resize(seats);

    int32_t place = 0;
    for (const auto& row : rows) {
        row->Place = ++place;
        row->Day = weak_from_this();
        row->ReferenceResult = rows.front()->ResultTime;
        if (auto member = FindBy(week->Players, &VeloRankRecord::UserID, row->UserID)) {
            // A result without a member in the group keeps the player it had, or gets the day's
            // blank one, so Player is set in every row returned.
            row->Player = std::move(member);
        } else if (!row->Player) {
            row->Player = dummyPlayer;
        }
    }
    return rows;
}

std::shared_ptr<VeloRankDayRecord> VeloRankDay::GetMyRecord() const {
    return FindBy(Records, &VeloRankDayRecord::UserID, Game::gamePlayer->CloudKitID);
}

bool VeloRankDay::Sorter(const std::shared_ptr<VeloRankDayRecord>& a, const std::shared_ptr<VeloRankDayRecord>& b) {
    constexpr float kSecondsWithoutResult = 1000;

    // A time that is not a number also fails this test and counts as no result, which keeps the
    // comparison consistent for the sort.
    const float timeOfA = a->ResultTime > 0 ? a->ResultTime : kSecondsWithoutResult;
    const float timeOfB = b->ResultTime > 0 ? b->ResultTime : kSecondsWithoutResult;
    return timeOfA != timeOfB ? timeOfA < timeOfB : a->UserID < b->UserID;
}

}  // namespace vt
