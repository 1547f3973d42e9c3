#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"

namespace vt {

class CensoringItem;
struct CensoringRecord;

/// The staff's list of reported players, most reported first, in which each is censored or let go. Nothing in the
/// game opens it.
class PopupCensoring : public MPBehaviourOf<std::string> {
public:
    std::vector<Ref<CensoringItem>> items;

    Singleton<PopupCensoring> singleton;
    PopupCapability<PopupCensoring> popup;

    /// The records of the gateway's answer, most reported first and set up. None for "error" or nothing.
    static std::vector<std::shared_ptr<CensoringRecord>> ReadRecords(const std::string& reply);

    void Assign(std::string text) override;
    void OnClose();

private:
    Routine Load();
};

}  // namespace vt
