/*
 * Checks the calls to the cloud gateway: what is stored and read back, which headers an upload
 * carries, and how good and damaged replies are parsed. Calls reach the base fixture's gateway
 * until ReplyWith points the profile host at a scripted listener, which keeps the last request and
 * answers with a fixed text. The listener's handler and the test share the reply and the request,
 * so a mutex guards both. A failed save gives false, whereas a failed load gives an empty
 * optional.
 */
#include <mutex>

#include <gmock/gmock.h>

#include "framework/compression/Compression.h"
#include "framework/settings/GameSettings.h"
#include "game/localdata/LowImportantData.h"
#include "livery/LiverySetup.h"
#include "online/AWSServer.h"
#include "platform/core/text/Base64.h"
#include "shop/SkinData.h"
#include "tests/support/CloudTest.h"

namespace vt {
namespace {

using CloudSaveResult = AWSServer::CloudSaveResult;

class GatewayCalls : public CloudTest {
protected:
    /// From now on the profiles' host says `text` to everything.
    void ReplyWith(std::string text) {
        const std::scoped_lock lock(mutex);
        reply = std::move(text);
        // The scripted host stays in place for the rest of the test; a second call just changes
        // the text it answers with.
        Game::settings().Services.ProfileHost = scripted.Address();
    }

    HttpListener::Request LastRequest() {
        const std::scoped_lock lock(mutex);
        return request;
    }

    // The action counter is fixed at 7, the number that the signature test finds again in the
    // headers.
    std::optional<bool> Save(const std::string& id, Bytes data = {1, 2, 3}) {
        return ResultOf<bool>(AWSServer::SaveProfile(id, 7, std::move(data), [](bool) {}));
    }

    std::optional<CloudSaveResult> Load(const std::string& id) {
        return ResultOf<CloudSaveResult>(AWSServer::LoadProfile(id, "", false));
    }

private:
    std::mutex mutex;
    std::string reply;
    HttpListener::Request request;
    // Declared last because its handler uses the three members above: it is built after them and
    // destroyed before them, so no request can meet a member that is gone.
    HttpListener scripted{0, [this](const HttpListener::Request& received) {
                              const std::scoped_lock lock(mutex);
                              request = received;
                              return HttpListener::Reply{reply};
                          }};
};

TEST_F(GatewayCalls, AProfileIsKeptByItsIdForThoseWhoKnowTheKey) {
    // An ID with no profile gives a successful answer with empty data, not a failure.
    EXPECT_EQ(Load("ann")->data, Bytes());
    // The bytes 0 and 255 show that the data travels as binary: a zero does not end it and nothing
    // is read as text.
    EXPECT_EQ(Save("ann", {0, 255, 0}), true);
    EXPECT_EQ(Load("ann")->data, (Bytes{0, 255, 0}));
    EXPECT_EQ(Load("bob")->data, Bytes());

    // With the debug flag set, the profile stored above is not found under the same ID, and the
    // "debug_" prefix is missing from the ID that comes back.
    Device::Current().isDebugBuild = true;
    EXPECT_EQ(Load("ann")->data, Bytes());
    EXPECT_EQ(Load("debug_ann")->cloudID, "ann");
    Device::Current().isDebugBuild = false;

    ExpectError("AWS Save profile: error");
    Game::settings().Services.GatewayKey = "guess";
    EXPECT_EQ(Save("ann"), false);
    EXPECT_FALSE(Load("ann"));
}

TEST_F(GatewayCalls, AnUploadIsSignedWithItsIdTheKeyAndItsCounter) {
    // This key, the ID "ann" and the counter 7 from Save make up the signed text, so changing one
    // of them changes the expected digest.
    Game::settings().Services.GatewayKey = "k";
    ReplyWith("ok");
    Save("ann");

    EXPECT_EQ(LastRequest().Header("verification"), "8eab58ae823ba2baac34d45a6909bb2b");  // md5sum of "ann_k_7"
    EXPECT_EQ(LastRequest().Header("actioncounter"), "7");
    EXPECT_EQ(LastRequest().Header("appversion"), "2.3.17(17)");
}

TEST_F(GatewayCalls, ALoadMayBringANewId) {
    // After "makeid:" come the new ID, the Google ID and the Base64 data, parted by three
    // underscores; AQID decodes to 1, 2, 3.
    ReplyWith("makeid:new___g7___AQID");
    const CloudSaveResult result = Load("ann").value();
    EXPECT_EQ(result.cloudID, "new");
    EXPECT_EQ(result.googleID, "g7");
    EXPECT_EQ(result.data, (Bytes{1, 2, 3}));

    ExpectError("AWS Load profile makeid:new___AQID");
    // With one part too few the whole reply is refused, so the data is not mistaken for the Google
    // ID.
    ReplyWith("makeid:new___AQID");
    EXPECT_FALSE(Load("ann"));
}

TEST_F(GatewayCalls, RemoteSettingsAreHandedOnWhateverTheOutcome) {
    std::vector<std::string> replies;
    const auto keep = [&](const std::string& reply) { replies.push_back(reply); };

    ResultOf<bool>(AWSServer::GetRemoteSettings(keep));
    server.gateway.isRefusing = true;
    ResultOf<bool>(AWSServer::GetRemoteSettings(keep));

    // The callback runs for a refused request too and then gets an empty text, so whoever receives
    // it must accept one that is not JSON.
    EXPECT_THAT(replies, testing::ElementsAre(testing::StartsWith("{"), ""));
}

TEST_F(GatewayCalls, OftenReportedPlayersAreHiddenAndForgedHeadersAreNotSent) {
    for (int i = 0; i < 3; ++i) {
        // The text for "sly" holds a line break followed by what looks like another header. Such a
        // report is not sent, so its three tries count for nothing, while three from "rude" are
        // enough and the single one for "once" is not.
        ResultOf<bool>(AWSServer::SendReport("rude", "名字", "{}", {}));
        ResultOf<bool>(AWSServer::SendReport("sly", "name", "{}\r\nid: innocent", {}));
    }
    ResultOf<bool>(AWSServer::SendReport("once", "name", "", {}));
    ResultOf<bool>(AWSServer::GetReports());
    // Asking a second time must not list the same player twice.
    ResultOf<bool>(AWSServer::GetReports());

    EXPECT_THAT(Game::lowImportantData->HiddenUserIDs, testing::ElementsAre("rude"));
}

TEST_F(GatewayCalls, TheGallerySkipsBadLinesAndSurvivesABadReply) {
    PlayAs("ann");
    RunOnline();
    const auto& skins = Game::settings().Skins();
    const std::string skin = (*std::ranges::find_if(skins, [](const auto& data) { return data->Livery; }))->SkinName;
    // A shared livery is the MD5 sum of its skin's name, an underscore and the setup in Base64.
    // The "00" in the reply below matches no skin, hence the expected error.
    const std::string livery = Compression::Md5Sum(skin) + "_" + ToBase64(LiverySetup().Serialize());

    ExpectError("Community skin not found: 00");
    // Of the four lines, the first is no livery and the second has an unknown skin; both are
    // skipped. The third names its author with %20 for a space, and the fourth repeats the livery
    // without a name. The doubled braces are how fmt writes single ones.
    ReplyWith(fmt::format(
        R"({{"msg":"Hi","liveries":["junk","v://livery=00_AA==","v://?name=Li%20Na&plate=Gold&livery={}","v://?livery={}"]}})",
        livery, livery));
    ResultOf<bool>(AWSServer::Community());
    // A page of HTML is not JSON: this second reply must leave the message and liveries of the
    // first untouched.
    ReplyWith("<html>");
    ResultOf<bool>(AWSServer::Community());

    const LowImportantData& data = *Game::lowImportantData;
    EXPECT_EQ(data.CommunityMessage, "Hi");
    // The same livery again, from a line that names nobody: it is the one object, and keeps its author.
    ASSERT_EQ(data.CommunityLiveries.size(), 2U);
    for (const auto& shared : data.CommunityLiveries) {
        EXPECT_EQ(shared->skin, skin);
        EXPECT_EQ(shared->AuthorName, "Li Na");
        EXPECT_EQ(shared->AuthorPlate, "Gold");
    }

    // Without a question mark the text has no parameters, not even the one that follows an
    // ampersand.
    EXPECT_EQ(AWSServer::ExtractUrlParam("name=first&plate=last", "name"), "");
    EXPECT_EQ(AWSServer::ExtractUrlParam("name=first&plate=last", "plate"), "");
}

}  // namespace
}  // namespace vt
