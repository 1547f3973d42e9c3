/*
 * Turns the text fields of a listed report into a usable car setup, with the decoded livery
 * attached to it.
 */
#include "social/CensoringRecord.h"

#include "framework/settings/UserAdditionalData.h"
#include "livery/LiverySetup.h"
#include "platform/core/json/Json.h"
#include "platform/core/log/Console.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Base64.h"

namespace vt {

VT_RECORD(CensoringRecord, userid, user_name, uad, livery, cnt);
VT_RECORD(CensoringRecords, Items);

void CensoringRecord::Setup() {
    try {
        puad = Json::Read<std::shared_ptr<UserAdditionalData>>(uad);
        if (puad && !livery.empty()) {
            puad->livery = LiverySetup::Deserialize(FromBase64(livery));
        }
    } catch (const MalformedDataError& error) {
        Console::Warning("The report of {} cannot be read: {}", userid, error.what());
        // The setup may already be filled when the livery turns out malformed; dropping it avoids
        // showing a half-read car.
        puad.reset();
    }
}

}  // namespace vt
