// Writes the seeds of the fuzz targets' corpora: real messages, files and links, made by the game's own builders and
// answered by the local server. Run it again when a format changes:
//
//     build/sanitize/fuzz-seeds tests/fuzz/corpus

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "events/EventStateFiles.h"
#include "events/SpeedHunterData.h"
#include "events/VeloRankState.h"
#include "framework/compression/Compression.h"
#include "framework/settings/UserAdditionalData.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "livery/LiveryDataOperation.h"
#include "livery/LiverySetup.h"
#include "livery/editor/LiveryEditing.h"
#include "localserver/game/Dispatcher.h"
#include "localserver/game/Splitting.h"
#include "online/messages/GameMessage.h"
#include "platform/core/json/Json.h"
#include "platform/scene/content/Content.h"
#include "platform/storage/Files.h"
#include "progress/DailyStarsData.h"
#include "race/record/CarRecord.h"
#include "race/record/CarRecordSave.h"
#include "social/FriendInvitation.h"
#include "tests/fuzz/FuzzWorld.h"

namespace vt {
namespace {

using Type = GameMessage::Type;

// One target's folder of seeds below the root, created if it is not there. Each seed is a file of
// its own, and adding a name again replaces the earlier file, so a second run refreshes the corpus
// in place.
class Corpus {
public:
    Corpus(const std::filesystem::path& root, std::string_view target) : folder(root / target) {
        std::filesystem::create_directories(folder);
    }

    void Add(std::string_view name, ByteView bytes) const {
        // Binary mode keeps the bytes unchanged on platforms that translate line ends. The stream
        // is a temporary, so the file is written out and closed when the statement ends.
        std::ofstream(folder / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    void Add(std::string_view name, std::string_view text) const { Add(name, AsBytes(text)); }

private:
    std::filesystem::path folder;
};

// A short run that serves both as the payload of the league race request and as the source of the
// run files. The skin in its setup belongs to the car it names, TRUE86.
CarRecordSave SampleRun() {
    CarRecord record({}, {}, {}, 30);
    for (int i = 0; i < 40; ++i) {
        // The path weaves sideways in steps of 0 to 6 and moves 10 forward each time, with the
        // nose 2 ahead: for i = 8 the position is (1, 0, 80) and the nose (1, 0, 82).
        record.pos.emplace_back(i % 7, 0, 10 * i);
        record.nosePos.emplace_back(i % 7, 0, 10 * i + 2);
    }
    record.events.emplace_back(2.0f, 1, true);
    const auto setup = std::make_shared<UserAdditionalData>(UserAdditionalData{.skin = "TRUE86_sk1"});
    return {MetaGame::League::League1,
            0,
            1,
            0,
            MetaGame::ECard::TRUE86,
            "Ada",
            "00_Default",
            30,
            30,
            MetaGame::Rank::Tier2,
            3,
            4,
            "ada",
            setup,
            record.Encode()};
}

LiverySetup SampleLivery() {
    LiverySetup livery;
    livery.skin = "TRUE86_sk1";
    // The sticker is made for the livery's skin, so the skin has to be set first.
    livery.layers.push_back(LiveryEditing::NewSticker(livery.skin));
    livery.AuthorName = "Ada";
    return livery;
}

// The requests by name; the names become file names in the corpora. Discovery has to stay first,
// because WriteMessages takes the front entry for its handmade reply and for the split message.
std::vector<std::pair<std::string, Bytes>> Requests() {
    const CarRecordSave run = SampleRun();
    std::string liveryID;
    // Copies the bytes out, so they outlast the message that built them. A request that could not
    // be built shows as empty bytes, which WriteMessages reports and skips.
    const auto made = [](std::string name, const GameMessage::Ptr& message) {
        return std::pair(std::move(name), message->Data);
    };
    return {
        made("discovery", GameMessage::Create(Type::DiscoveryResponse)->Discovery()),
        made("geolocation", GameMessage::Create(Type::GeoLocation)->GeoLocation()),
        made("gift", GameMessage::Create(Type::Gift)->Gift("WELCOME")),
        made("league_race", GameMessage::Create(Type::SimpleStatus)->LeagueRace(run, true)),
        made("get_league_races",
             GameMessage::Create(Type::LeagueRace)->GetLeagueRaces(MetaGame::League::League1, 0, false)),
        made("leaderboard", GameMessage::Create(Type::MultiResponseWrapper)->GetLeaderboardNew({})),
        made("chat", GameMessage::Create(Type::NewChatMessage)->SendChatMessage("hello", "room1", "ada")),
        made("recent_chat", GameMessage::Create(Type::MultiResponseWrapper)->RecentMessages("room1")),
        made("daily_stars", GameMessage::Create(Type::MultiResponseWrapper)->DailyStars({})),
        made("season", GameMessage::Create(Type::SeasonInfo2)->SeasonInfo(1, 0, 0)),
        made("livery_share",
             GameMessage::Create(Type::LiveryShare)->LiveryShare("ada", "00_Default", "Ada", SampleLivery(), liveryID)),
        made("get_livery", GameMessage::Create(Type::GetLiveryShare)->GetLiveryShare("1")),
        made("ticket", GameMessage::Create(Type::SupportTicket)->SupportTicket("1")),
        made("friends", GameMessage::Create(Type::MultiResponseWrapper)->GetFriends({})),
        made("friend_update", GameMessage::Create(Type::FriendDataUpdate)->FriendDataUpdate({.name = "Ada"})),
        made("stakes", GameMessage::Create(Type::GetSpeedStakes)->GetSpeedStakes({"1"}, 10)),
        made("stake_board", GameMessage::Create(Type::SpeedStakeLeaderboard)->SpeedStakeLeaderboard()),
    };
}

// Lays replies out as the body of an HTTP reply: a count of 2 bytes, a length of 4 bytes for each
// reply, then the replies themselves in the same order. Replies of 3 and 5 bytes give 2 + 8 + 8 =
// 18 bytes.
Bytes HttpBody(const std::vector<Bytes>& replies) {
    Bytes body;
    // Puts the lowest byte first, whatever the machine's own order: 300 in two bytes is 44, then
    // 1. Bits beyond the given size are dropped.
    const auto put = [&body](uint32_t value, int size) {
        for (int i = 0; i < size; ++i) {
            body.push_back(static_cast<uint8_t>(value >> (8 * i)));
        }
    };
    put(replies.size(), 2);
    for (const Bytes& reply : replies) {
        put(reply.size(), 4);
    }
    // A second pass, since the whole table of lengths comes before the first reply.
    for (const Bytes& reply : replies) {
        body.insert(body.end(), reply.begin(), reply.end());
    }
    return body;
}

// Each request becomes a seed for the server, and the local server's answers to it become seeds
// for the client, once as single datagrams and once together as an HTTP body.
void WriteMessages(const std::filesystem::path& root) {
    const Corpus server(root, "server_message");
    const Corpus datagrams(root, "client_datagram");
    const Corpus bodies(root, "client_http");
    // The database lies in the fuzz world's own folder, which is removed at exit, so each run of
    // this program starts with a new one.
    Dispatcher dispatcher(FuzzWorld::Get().Folder() / "seeds.sqlite");

    for (const auto& [name, request] : Requests()) {
        if (request.empty()) {
            fmt::print("{} was not built\n", name);
            continue;
        }
        // Stored before the server is asked, so that a request it refuses still makes a seed.
        server.Add(name, request);
        Replies replies;
        try {
            Request asked(request);
            replies = dispatcher.Answer(asked);
        } catch (const std::exception& error) {
            // After a refusal replies is still empty, so the request adds neither datagrams nor a
            // body, and the loop goes on with the next.
            fmt::print("{} was refused: {}\n", name, error.what());
        }
        // Three datagrams per request are enough as seeds; the HTTP body below takes the full
        // list.
        for (size_t i = 0; i < replies.size() && i < 3; ++i) {
            datagrams.Add(fmt::format("{}_{}", name, i), replies[i]);
        }
        if (!replies.empty()) {
            bodies.Add(name, HttpBody(replies));
        }
    }

    // This reply is put together by hand on top of the discovery request, with the loopback
    // address in it. Its name has no number, so it does not replace a discovery_0 from the loop.
    Reply discovered = Request(Requests().front().second).Answer(MessageKind::DiscoveryResponse);
    datagrams.Add("discovery", discovered.Byte(1).Byte(0).Text("127.0.0.1").Short(9400).Int(1'800'000'000).Done());

    // A reply too long for one datagram comes in parts.
    Bytes longReply = Requests().front().second;
    // The request's own bytes stay in front and filler brings it to 1500, which is too long for
    // one datagram.
    longReply.resize(1500, 'x');
    const std::vector<Bytes> parts = ToDatagrams(longReply);
    for (size_t i = 0; i < parts.size() && i < 2; ++i) {
        datagrams.Add(fmt::format("split_{}", i), parts[i]);
    }
}

void WriteRuns(const std::filesystem::path& root) {
    const Corpus runs(root, "runs");
    CarRecordSave run = SampleRun();
    runs.Add("record", run.data);
    // The run is saved by the game's own code and read back from the path that the same league,
    // race and slot give, so the seed is the file as the game writes it. Saving has to come before
    // reading.
    run.Save();
    runs.Add("league_file", Files::Data().Read(CarRecordSave::GetFilePath(run.league, run.race, run.slot)));
    run.SaveLocalChallenge("fuzz");
    runs.Add("challenge_file", Files::Data().Read(CarRecordSave::GetFilePathChallenge("fuzz", run.side, run.slot)));
    // Zero, both signs and uneven steps between the headings.
    const std::vector<float> headings{0, 10, -20, 45};
    runs.Add("controls", CarRecord::EncodeControls(headings));
}

void WriteLiveries(const std::filesystem::path& root) {
    const Corpus liveries(root, "livery");
    const Corpus links(root, "links");
    const LiverySetup livery = SampleLivery();
    liveries.Add("binary", livery.Serialize());

    const std::string link = LiveryDataOperation::GetShareLink(livery);
    links.Add("livery", link);
    // The check code comes from the same invitation that supplies the id and the number, so the
    // three belong together in the link.
    FriendInvitation invitation{.userID = "ada", .shareNumber = 3};
    links.Add("friend", fmt::format("https://share.velotrax.invalid/?friend={}&id={}&code={}", invitation.userID,
                                    invitation.shareNumber, invitation.CheckCode()));
    links.Add("support", "velotrax://spprtcd=ABC123");
}

// Stores one document in both forms that the profile target reads, plain as on the device and
// compressed as from the cloud. The player is the new one that FuzzWorld set up.
void WriteProfiles(const std::filesystem::path& root) {
    const Corpus profiles(root, "profile");
    const std::string document = Json::Write(*Game::gamePlayer);
    profiles.Add("stored", document);
    profiles.Add("cloud", Compression::Compress(document));
}

void WriteEventStates(const std::filesystem::path& root) {
    const Corpus states(root, "event_state");
    // Reads back what was just saved, so the matching Save() has to come before each call. The
    // prefix picks the file and also names the seed.
    const auto write = [&states](std::string_view prefix, std::string_view id) {
        states.Add(prefix, Files::Data().Read(EventStateFiles(prefix).NameOf(id)));
    };
    VeloRankState::Load("7")->Save();
    write("velorank_", "7");
    SpeedHunterData::Load("7")->Save();
    write("speedhunter_", "7");
    // This state takes its id as a number, yet its file is found under the text "7".
    DailyStarsData::Load(7)->Save();
    write("dailystars_", "7");
}

void WriteRemoteSettings(const std::filesystem::path& root) {
    const Corpus settings(root, "remote_settings");
    std::ifstream file(Content::SourceFolder() / "content/server/remote-settings.json");
    // Takes the file byte for byte, as the stream buffer iterators skip no white space.
    settings.Add("gateway", std::string(std::istreambuf_iterator<char>(file), {}));
}

}  // namespace
}  // namespace vt

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: fuzz-seeds FOLDER\n");
        return 2;
    }
    const std::filesystem::path root = argv[1];
    // Starts the game before the writers, which need its storage and its player. What the game
    // saves goes to the temporary folder, while the seeds go below root and outlast the process.
    vt::FuzzWorld::Get();
    vt::WriteMessages(root);
    vt::WriteRuns(root);
    vt::WriteLiveries(root);
    vt::WriteProfiles(root);
    vt::WriteEventStates(root);
    vt::WriteRemoteSettings(root);
    return 0;
}
