#include "online/CloudKit.h"
#include "online/RaisedFlag.h"
#include "platform/core/log/Console.h"
#include "platform/device/Phone.h"
#include "platform/storage/SettingsStore.h"

namespace vt {

Routine CloudKit::SystemPopup(Alert alert, SystemPopupInputDelegate inputCallback) {
    const RaisedFlag showing(HasSystemPopup);
    co_await NextFrame();

    AndroidImpl& native = Device::GetPhone().native;
    alert.hasInput = inputCallback != nullptr;
    WaitingForInputPopup = true;
    native.SystemPopup(alert);
    while (WaitingForInputPopup) {
        WaitingForInputPopup = native.SystemPopupWaiting();
        co_await NextFrame();
    }

    CurrentInputString = native.SystemPopupInput();
    CurrentInputResult = native.SystemPopupResult();
    if (inputCallback) {
        inputCallback(CurrentInputString, CurrentInputResult);
    }
    co_yield CurrentInputResult;
}

bool CloudKit::CheckHasPopup() {
    return Device::GetPhone().native.SystemPopupWaiting();
}

void CloudKit::SystemPopupInputCallback(const std::string& input, int confirmed) {
    Console::Info("System popup input text: {} confirmed: {}", input, confirmed);
    if (Instance) {
        Instance->Scheduled.push_back(ProcessSystemPopupInput(input, confirmed));
    }
}

Routine CloudKit::ProcessSystemPopupInput(std::string input, int confirmed) {
    co_await NextFrame();
    WaitingForInputPopup = false;
    CurrentInputString = std::move(input);
    CurrentInputResult = confirmed;
}

Routine CloudKit::PermissionStoragePopup(DoneAction doneHandler) {
    return ExplainPermission("PermissionStoragePopup",
                             "我们需要获取设备储存和外部储存的权限，用于储存及读取游戏数据和文件等。",
                             std::move(doneHandler));
}

Routine CloudKit::PermissionLocationPopup(DoneAction doneHandler) {
    return ExplainPermission("PermissionLocationPopup",
                             "您当前未开启定位功能或未授予游戏定位权限，定位后才可查看地区排行榜。",
                             std::move(doneHandler));
}

Routine CloudKit::ExplainPermission(std::string key, std::string text, DoneAction doneHandler) {
    if (!Device::IsAndroid() || SettingsStore::GetInt(key) > 0) {
        doneHandler(true);
        co_return;
    }

    co_await AwaitTurnToShow();
    const RaisedFlag showing(showingDebugMessage);
    const Alert request{.title = "权限申请", .text = std::move(text), .ok = "接受", .cancel = "拒绝"};
    const bool accepted = co_await LastValue<int>(SystemPopup(request)) > 0;

    if (accepted) {
        SettingsStore::SetInt(key, 1);
        SettingsStore::Save();
    }
    doneHandler(accepted);
}

Routine CloudKit::DebugShowMessage(std::string message, Action doneHandler) {
    co_await AwaitTurnToShow();
    const RaisedFlag showing(showingDebugMessage);
    co_await SystemPopup({.title = "CN Log-in", .text = std::move(message), .ok = "Ok"});
    if (doneHandler) {
        doneHandler();
    }
}

void CloudKit::DebugShowMessage(std::string message) {
    if (Instance) {
        Instance->StartRoutine(DebugShowMessage(std::move(message), nullptr));
    }
}

void CloudKit::ShowInDebugBuild(std::string message) {
    if (Device::Current().isDebugBuild) {
        DebugShowMessage(std::move(message));
    }
}

Routine CloudKit::AwaitTurnToShow() {
    co_await Until([] { return !showingDebugMessage && !HasSystemPopup; });
}

}  // namespace vt
