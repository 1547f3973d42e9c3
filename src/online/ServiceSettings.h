#pragma once

#include <string>

namespace vt {

/// The channels of the staff's chat. An address holds its channel's token, so it is never logged. An empty one is
/// never called.
struct StaffWebhooks {
    std::string Support;
    std::string SupportCN;
    std::string PurchaseSupport;
    std::string PurchaseSupportCN;
    std::string Purchases;
    std::string Special;
};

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
    std::string TermsPage;  ///< of the China edition
    std::string GlobalTermsPage;
    std::string CommunityPageCN;      ///< the China edition's community page
    std::string CommunityInviteHost;  ///< found in the news that holds the invitation to the community's chat

    StaffWebhooks Staff;
};

}  // namespace vt
