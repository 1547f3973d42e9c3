// Has the computer's players drive the roads of the time-trial rooms and of the weekly ranking, and pairs of league
// races for the betting event, in the game itself with no window, and writes their runs for the local server:
// content/computer/runs.yaml.

#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>

#include <fmt/format.h>

#include "car/Car.h"
#include "desktop/Servers.h"
#include "desktop/phone/SimulatedPhone.h"
#include "events/CarDataRecord.h"
#include "events/SpeedHunterConfig.h"
#include "events/SpeedHunterData.h"
#include "events/VeloRankConfig.h"
#include "events/VeloRankWeekConfig.h"
#include "framework/settings/GameSettings.h"
#include "framework/settings/LeagueProgress.h"
#include "framework/utilities/LHelp.h"
#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "game/profile/Card.h"
#include "game/profile/GamePlayer.h"
#include "localserver/computer/ComputerPlayers.h"
#include "localserver/computer/ComputerRuns.h"
#include "online/messages/GameMessage.h"
#include "platform/core/codec/BinaryForm.h"
#include "platform/core/date/TimeZone.h"
#include "platform/core/date/WallClock.h"
#include "platform/core/json/Json.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/random/Random.h"
#include "platform/scene/Engine.h"
#include "platform/scene/content/Assets.h"
#include "platform/scene/content/Content.h"
#include "platform/scene/content/Templates.h"
#include "platform/storage/Storage.h"
#include "race/ZoneRace.h"
#include "race/record/CarRecordSave.h"
#include "race/record/CarRecorder.h"
#include "tests/support/RaceSession.h"
#include "tests/support/TempFolder.h"
#include "tools/GeneratedFile.h"

namespace vt {
namespace {

using ECard = MetaGame::ECard;

/// How one of the computer's players drives: the scripted driver steers about as a newcomer does, and the computer's
/// own driver better. With the car's level, their times spread around a newcomer's.
struct Racer {
    size_t player;  ///< in ComputerPlayer::All()
    bool byAI;
    int32_t level;
};

constexpr Racer kRoomRacers[] = {{4, false, 1}, {9, false, 4}, {13, true, 2}, {16, true, 5}};
constexpr Racer kWeekRacers[] = {{2, false, 1}, {7, true, 2}, {11, false, 5}};
/// Nobody races every day of a week: each of them leaves out every third, from a day of their own.
constexpr size_t kWeekDaysBetweenRests = 3;
/// The two racers of each stake: of two races in each league below.
constexpr std::array<std::array<Racer, 2>, 6> kStakeRacers = {{
    {{{0, true, 6}, {5, false, 9}}},
    {{{10, false, 7}, {14, true, 5}}},
    {{{1, false, 9}, {8, true, 6}}},
    {{{12, true, 7}, {3, false, 10}}},
    {{{6, false, 8}, {17, true, 6}}},
    {{{19, true, 8}, {15, false, 11}}},
}};
constexpr int32_t kStakeRacesPerLeague = 2;
constexpr MetaGame::League kStakeLeagues[] = {MetaGame::League::League3, MetaGame::League::League5,
                                              MetaGame::League::League7};
constexpr ECard kStakeCars[] = {ECard::HORNET, ECard::FUSTANG, ECard::REDGHOST, ECard::MINNI, ECard::POLLUTER};
/// Rooms take any car.
constexpr ECard kRoomCars[] = {ECard::TRUE86, ECard::HORNET, ECard::MINNI, ECard::FUSTANG};

class Generator {
public:
    explicit Generator(const std::filesystem::path& data)
        : storage(data, Content::GeneratedFolder() / "streaming"), session(engine) {
        SimulatedPhone::Install();
        TimeZone::UseFixed({});
        WallClock::UseVirtual(DateTime::FromParts({2027, 1, 13, 12}, DateKind::Universal));
        UseNoServers();
        Assets::Override("settings/GameSettings", "CNVersion", "false");
        Instantiate(Templates::Load("Game"));
    }

    ComputerRuns DriveAll() {
        ComputerRuns runs;
        for (const std::string_view road : ComputerRuns::kRoomRoads) {
            runs.rooms[std::string(road)] = DriveRoom(road);
        }
        DriveWeeks(runs);
        for (size_t tier = 0; tier < std::size(kStakeLeagues); ++tier) {
            runs.stakes.push_back(DriveStakes(tier));
        }
        return runs;
    }

private:
    /// A new profile in the league where the event opens, so that the computer's driver drives as well as it can.
    void UsePlayerOf(MetaGame::League league) {
        Game::SetGamePlayer(GamePlayer::CreateNew());
        Game::gamePlayer->Trophies = static_cast<int32_t>(Game::leagueProgress->GetSet(league)->TrophyReq);
    }

    /// A run of the whole race, or none when the car touched another, which spoils it.
    std::optional<ComputerRun> Drive(const Racer& racer, const RaceOrder& order, std::string_view road) {
        order.card->level = racer.level;
        // Each run depends on its own road and racer alone, so that one race changed leaves the others as they were.
        Random::Seed(WrappingAdd(LHelp::StringToHash(road), static_cast<int32_t>(racer.player)));
        session.Start(order);
        if (racer.byAI) {
            session.DriveByAI();
        } else {
            session.Drive();
        }
        // The recording runs on past the line, as that of an uploaded run does, so that a ghost crosses it.
        session.AwaitBooking();

        const Car& car = RaceSession::Player();
        fmt::print("{} {}: {} in {} at level {}, {:.2f} s{}\n", road, ComputerPlayer::All()[racer.player].name,
                   racer.byAI ? "the computer" : "the scripted driver", EnumName(order.card->type), racer.level,
                   car.RaceTime(), car.recorder->Invalid ? ", touched another car" : "");
        if (car.recorder->Invalid) {
            return std::nullopt;
        }
        return ComputerRun{.player = racer.player,
                           .result = car.RaceTime(),
                           .length = car.recorder->recordedLenght,
                           .run = car.recorder->GetRecord().Encode(),
                           .car = BinaryForm::Write(CarDataRecord(*order.card))};
    }

    std::vector<ComputerRun> DriveRoom(std::string_view road) {
        UsePlayerOf(Game::settings().SpeedHunterConfig->UnlocksAt);
        LoadingUI::TrackGenerationSeed = LHelp::StringToHash(road);

        std::vector<ComputerRun> runs;
        for (size_t i = 0; i < std::size(kRoomRacers); ++i) {
            const Racer& racer = kRoomRacers[i];
            const RaceOrder order{.mode = GameMode::VSCHALLENGE,
                                  .zone = ZoneOfChallenge(road),
                                  .card = std::make_shared<Card>(kRoomCars[i % std::size(kRoomCars)])};
            if (std::optional<ComputerRun> run = Drive(racer, order, road)) {
                SpeedHunterRecord record;
                record.UserID = ComputerPlayer::IdOf(racer.player);
                record.Name = ComputerPlayer::All()[racer.player].name;
                record.Plate = ComputerPlayer::All()[racer.player].plate;
                record.Car = {std::make_shared<CarDataRecord>(*order.card)};
                record.ReplayData = run->run;
                record.Result = run->result;
                record.RecordedLenght = run->length;
                run->record = BinaryForm::Write(record);
                run->run.clear();
                run->car.clear();
                runs.push_back(std::move(*run));
            }
        }
        return runs;
    }

    /// A car of the type that a day's race asks for, a different one for each racer where there are several.
    static ECard CarOfType(MetaGame::Type type, size_t racer) {
        std::vector<ECard> ofType;
        for (const ECard car : EnumValues<ECard>()) {
            if (Card(car).GetCardType() == type) {
                ofType.push_back(car);
            }
        }
        return ofType.empty() ? ECard::TRUE86 : ofType[racer % ofType.size()];
    }

    /// Weeks whose races are the same share their runs.
    void DriveWeeks(ComputerRuns& runs) {
        UsePlayerOf(Game::settings().VeloRankConfig->UnlocksAt);
        std::map<std::string, size_t> driven;
        for (const Ref<VeloRankWeekConfig>& week : Game::settings().VeloRankConfig->WeekRaces) {
            const std::string races = Json::Write(week->Races);
            if (const auto known = driven.find(races); known != driven.end()) {
                runs.seasons[week->Week] = known->second;
                continue;
            }

            std::vector<std::vector<ComputerRun>>& days = runs.weeks.emplace_back();
            for (size_t day = 0; day < week->Races.size(); ++day) {
                days.push_back(DriveDay(week->Races[day], static_cast<int32_t>(day)));
            }
            driven[races] = runs.weeks.size() - 1;
            runs.seasons[week->Week] = runs.weeks.size() - 1;
        }
    }

    std::vector<ComputerRun> DriveDay(const VeloRankRaceConfig& race, int32_t day) {
        const std::string road = fmt::format("{}_{}", ComputerRuns::kWeekRoad, day);
        LoadingUI::TrackGenerationSeed = LHelp::StringToHash(road);
        LoadingUI::PrescibedType = race.CarLimit;

        std::vector<ComputerRun> runs;
        for (size_t i = 0; i < std::size(kWeekRacers); ++i) {
            if ((static_cast<size_t>(day) + i + 1) % kWeekDaysBetweenRests == 0) {
                continue;
            }
            const RaceOrder order{.mode = GameMode::VELORANK,
                                  .zone = race.Zone,
                                  .card = std::make_shared<Card>(CarOfType(race.CarLimit, i)),
                                  .context = race};
            if (std::optional<ComputerRun> run = Drive(kWeekRacers[i], order, road)) {
                runs.push_back(std::move(*run));
            }
        }
        return runs;
    }

    /// Each stake is a league race, driven by two of them one after the other.
    std::vector<ComputerRuns::RacePair> DriveStakes(size_t tier) {
        const MetaGame::League league = kStakeLeagues[tier];
        std::vector<ComputerRuns::RacePair> pairs;
        for (int32_t race = 0; race < kStakeRacesPerLeague; ++race) {
            const std::array<Racer, 2>& racers = kStakeRacers.at(tier * kStakeRacesPerLeague + race);
            UsePlayerOf(league);
            Game::gamePlayer->SetRace(race);
            const MetaGame::Zone zone = Game::leagueProgress->GetSet(league)->Races.at(race);
            const std::string road = fmt::format("{} race {}", EnumName(league), race + 1);

            std::vector<CarRecordSave> runs;
            for (size_t attempt = 0; runs.size() < 2 && attempt < std::size(kStakeCars); ++attempt) {
                const Racer& racer = racers[runs.size()];
                const RaceOrder order{.zone = zone, .card = std::make_shared<Card>(kStakeCars[attempt])};
                if (const std::optional<ComputerRun> run = Drive(racer, order, road)) {
                    runs.push_back(AsLeagueRun(racer, *order.card, *run, league, race, std::ssize(runs)));
                }
            }
            if (runs.size() == 2) {
                pairs.push_back(
                    GameMessage::Create(GameMessage::Type::RacePairNew)->RacePair(runs[0], runs[1], {})->Data);
            }
        }
        return pairs;
    }

    static CarRecordSave AsLeagueRun(const Racer& racer, const Card& card, const ComputerRun& run,
                                     MetaGame::League league, int32_t race, int32_t side) {
        const ComputerPlayer& player = ComputerPlayer::All()[racer.player];
        CarRecordSave save(league, race, side, 0, card.type, player.name, player.plate, run.result, run.length,
                           card.rank, card.upgrade, card.level, ComputerPlayer::IdOf(racer.player),
                           card.GetAdditionalData(), run.run);
        save.version = GamePlayer::Version;
        return save;
    }

    Engine engine;
    Storage storage;
    RaceSession session;
};

}  // namespace
}  // namespace vt

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "Usage: make-runs OUTPUT.yaml\n");
        return EXIT_FAILURE;
    }

    try {
        const vt::TempFolder data;
        vt::Generator generator(data.Path());
        vt::WriteGeneratedFile(argv[1], generator.DriveAll().Write());
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
