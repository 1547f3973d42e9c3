#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/codec/Bytes.h"
#include "platform/scene/Routine.h"

namespace vt {

/// The calls to the service gateway, which fronts the cloud save, the remote settings, reports, the community's
/// liveries, the WeChat login and the signing of orders. Each sends on its first step, and none throws.
class AWSServer {
public:
    using TextAction = std::function<void(const std::string&)>;

    struct CloudSaveResult {
        std::string cloudID;
        std::string googleID;  ///< only beside an id that the gateway has just made
        Bytes data;            ///< empty when nothing is stored
    };

    static std::string Url();
    static std::string UrlReport();
    static std::string UrlCommunity();
    static std::string UrlWechatLogin();
    static std::string UrlAlipaySign();
    static std::string UrlWeixinSign();
    static std::string UrlRemoteSettings();

    /// Hands out whether the profile was stored, and then tells `finished`, unless the id is empty.
    static Routine SaveProfile(std::string profileID, int64_t actionCounter, Bytes profileData,
                               std::function<void(bool)> finished);
    /// Hands out a CloudSaveResult, or nothing after a failure.
    static Routine LoadProfile(std::string profileID, std::string googleID, bool strongLoad);
    /// The current profile's account id, if there is one.
    static std::string GetProfileBackupID();

    /// `finished` is not called after a failure.
    static Routine GetRemoteSettings(TextAction finished);

    /// Reports another player's name or livery. `uad` is their car's cosmetic setup as JSON.
    static Routine SendReport(std::string profileID, std::string name, std::string uad, Bytes livery);
    /// Adds the players whom the staff have censored to the hidden ones.
    static Routine GetReports();
    /// For the staff: hands out the reported players as the JSON of CensoringRecords, or "error".
    static Routine ScanReports();
    /// For the staff: censors the player, or dismisses the reports. `done` runs once the gateway has taken it.
    static Routine ResolveReport(std::string profileID, bool ban, std::function<void()> done);

    /// Replaces the community's liveries. It tries until the gateway answers.
    static Routine Community();

    // These tell `finished` the reply, which is empty after a failure, and then hand it out as a string.
    static Routine WechatLogin(std::string code, TextAction finished);
    static Routine AlipaySign(std::string code, TextAction finished);
    /// Does not call `finished` after a failure. `prms` must not be empty.
    static Routine WeixinSign(std::string action, TextAction finished, std::vector<std::string> prms);

    /// Empty for a parameter that starts or ends the link.
    static std::string ExtractUrlParam(std::string_view l, std::string_view pname);
};

}  // namespace vt
