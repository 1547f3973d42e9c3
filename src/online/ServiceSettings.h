#pragma once

#include <string>

namespace vt {

/// Where the services outside the game are, and how the game makes itself known to them.
struct ServiceSettings {
    // The gateway's hosts, as addresses without a closing slash. An empty one is never called.
    std::string ProfileHost;  ///< also for reports and the community
    std::string WechatLoginHost;
    std::string AlipayHost;
    std::string WeixinPayHost;
    std::string RemoteSettingsHost;
    std::string GatewayKey;  ///< shared with the gateway; never sent and never logged

    std::string WECHAT_ID;
    std::string AppLink;  ///< by which WeChat returns to the game
    std::string WechatWebsite;
    std::string TapTapClientId;
    std::string TapTapClientToken;
    std::string TermsPage;
};

}  // namespace vt
