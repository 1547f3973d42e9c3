/*
 * Shows the cloud save alert and carries out an account's deletion. Show starts ShowCoCN on the
 * game controller, which builds the alert with Overview and acts on the button pressed. Deletion
 * goes through a second alert in which the player must type a phrase, and only then does
 * DeleteAccount put an empty profile in place of the old one and log out.
 */
#include "online/login/AccountPopup.h"

#include "framework/localization/Localization.h"
#include "game/controller/Game.h"
#include "game/localdata/LowImportantData.h"
#include "game/profile/GamePlayer.h"
#include "online/CloudKit.h"
#include "online/login/ProfileReset.h"
#include "platform/core/date/DateText.h"
#include "platform/core/text/Format.h"

namespace vt {
namespace {

using EKey = Localization::EKey;

/// The button, the title, and also what the player must type.
const std::string kDeleteAccount = "删除账号";
/// The empty profile must win every merge with a copy of the old one.
constexpr int64_t kActionCounterLead = 100;

CloudKit::Alert Overview(const GamePlayer& player) {
    const Localization& texts = *Game::localization;
    const bool isGuest = player.CloudKitID.empty();
    // Zero means that no cloud save was ever made, and is shown as such instead of as a date.
    const int64_t lastSave = Game::lowImportantData->LastCloudSave;
    const std::string saveLine =
        lastSave != 0 ? Format(texts.Get(EKey::LASTCLOUDSAVE), FormatDate(DateTime::FromBinary(lastSave))) : "未保存";

    return {.title = "云存档",
            .text = fmt::format("<b>账号ID:</b>\n<small>{}</small>\n\n<b>云存档状态:</b>\n<small>{}</small>",
                                isGuest ? "游客" : player.CloudKitID, saveLine),
            .ok = kDeleteAccount,
            .cancel = texts.Get(EKey::CLOSE),
            .thirdChoice = isGuest ? "" : texts.Get(EKey::COPYACCOUNTID)};
}

// The phrase quoted in the text must stay equal to kDeleteAccount, which OfferDeletion compares
// with what was typed.
CloudKit::Alert DeletionWarning() {
    return {.style = CloudKit::AlertStyle::CriticalAlertStyle,
            .title = kDeleteAccount,
            .text =
                "若您选择删除账号，这将致使您在游戏服务器及本地设备中的所有游戏数据被全部清除，"
                "且此操作一旦执行便无法恢复。倘若您确定要删除账号，请输入 “删除账号” 予以确认。",
            .ok = Game::localization->Get(EKey::POPUP_OK),
            .cancel = Game::localization->Get(EKey::POPUP_CANCEL)};
}

void DeleteAccount() {
    const std::shared_ptr<GamePlayer> empty = NewProfileOfSameAccount();
    // Raised before the save, so that the saved copy has the lead as well. A counter of 40 is
    // stored as 140.
    empty->ActionCounter += kActionCounterLead;
    empty->Save(true);

    ReplaceProfile(empty);
    CloudKit::OnLogout();
}

Routine OfferDeletion() {
    bool isConfirmed = false;
    // Capturing by reference works because the flag lives in this routine's frame, which is
    // suspended for as long as the popup is awaited.
    const auto judge = [&isConfirmed](const std::string& typed, int button) {
        // The match is exact: a wrong phrase, or one with a space after it, cancels just as the
        // other button does.
        isConfirmed = button > 0 && typed == kDeleteAccount;
    };
    co_await CloudKit::SystemPopup(DeletionWarning(), judge);

    // The profile is looked up again, since it may have gone while the alert was open.
    if (isConfirmed && Game::gamePlayer) {
        DeleteAccount();
    }
}

}  // namespace

void AccountPopup::Show() {
    if (Game::gamePlayer) {
        Game::RunAcrossScenes(ShowCoCN(Game::gamePlayer));
    }
}

Routine AccountPopup::ShowCoCN(std::shared_ptr<GamePlayer> conf) {
    // If the popup ends without a button, the optional is empty, equals neither constant below,
    // and nothing happens.
    const std::optional<int> button = co_await LastValue<int>(CloudKit::SystemPopup(Overview(*conf)));
    if (button == AndroidImpl::kOk) {
        co_await OfferDeletion();
    } else if (button == AndroidImpl::kThirdChoice && CloudKit::Instance) {
        CloudKit::Instance->CopyAccountUID();
    }
}

}  // namespace vt
