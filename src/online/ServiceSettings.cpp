/*
 * Names the fields of both settings records for reflection; a field added to a struct must be
 * added to its list here too.
 */
#include "online/ServiceSettings.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(StaffWebhooks, Support, SupportCN, PurchaseSupport, PurchaseSupportCN, Purchases, Special);
VT_RECORD(ServiceSettings, ProfileHost, WechatLoginHost, AlipayHost, WeixinPayHost, RemoteSettingsHost, GatewayKey,
          WECHAT_ID, AppLink, WechatWebsite, TapTapClientId, TapTapClientToken, TermsPage, GlobalTermsPage,
          CommunityPageCN, CommunityInviteHost, Staff);

}  // namespace vt
