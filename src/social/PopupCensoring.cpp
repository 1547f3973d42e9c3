/*
 * Fetches the reports on players and lists them with the most reported first. Assign empties the
 * rows and starts Load, which waits for the gateway, has ReadRecords turn the answer into sorted
 * records, and binds the rows to them.
 */
#include "social/PopupCensoring.h"

#include <algorithm>

#include "online/AWSServer.h"
#include "platform/core/json/Json.h"
#include "platform/core/log/Console.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "social/CensoringItem.h"
#include "social/CensoringRecord.h"

namespace vt {

VT_CLASS(PopupCensoring, MPBehaviour, singleton, popup);
VT_METHODS(PopupCensoring, OnClose);

std::vector<std::shared_ptr<CensoringRecord>> PopupCensoring::ReadRecords(const std::string& reply) {
    if (reply.empty() || reply == "error") {
        return {};
    }
    CensoringRecords records;
    try {
        records = Json::Read<CensoringRecords>(reply);
    } catch (const MalformedDataError& error) {
        Console::Warning("The reports cannot be read: {}", error.what());
        return {};
    }

    // Null entries have to go first, as both the sort and Setup dereference each record. Records
    // with equal counts keep the order of the reply.
    std::erase(records.Items, nullptr);
    std::ranges::stable_sort(records.Items, std::greater(), &CensoringRecord::cnt);
    for (const std::shared_ptr<CensoringRecord>& record : records.Items) {
        record->Setup();
    }
    return records.Items;
}

void PopupCensoring::Assign(std::string text) {
    MPBehaviourOf::Assign(std::move(text));
    // Rows from an earlier opening would otherwise stay until the reply arrives.
    AssignSubArray(std::vector<std::shared_ptr<CensoringRecord>>(), items);
    StartRoutine(Load());
}

Routine PopupCensoring::Load() {
    const std::optional<std::string> reply = co_await LastValue<std::string>(AWSServer::ScanReports());
    // A request that yields no value is read as an empty reply and leaves the list empty.
    AssignSubArray(ReadRecords(reply.value_or("")), items);
    // The rows exist only once the records are assigned, so their selection is hidden after that.
    for (const Ref<CensoringItem>& item : items) {
        item->Selection->SetActive(false);
    }
}

void PopupCensoring::OnClose() {
    popup.popupSystem->HideAllPopups();
}

}  // namespace vt
