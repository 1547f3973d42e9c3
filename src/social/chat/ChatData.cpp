/*
 * Converts a sender's name and plate to and from JSON and compares chat lines by that text.
 */
#include "social/chat/ChatData.h"

#include "platform/core/json/Json.h"
#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(NamePlateSerialization, Name, Plate);
VT_RECORD(ChatData, NamePlate, Message, Id, Right, Debug, IsFirst, ownerID);

std::string NamePlateSerialization::ToSerialized() const {
    return Json::Write(*this);
}

NamePlateSerialization NamePlateSerialization::FromSerialized(std::string_view json) {
    return Json::Read<NamePlateSerialization>(json);
}

ChatData::ChatData(int32_t id, std::string_view namePlate, std::string message)
    : NamePlate(NamePlateSerialization::FromSerialized(namePlate)), Message(std::move(message)), Id(id) {}

// Both name and plate must match, along with the unfiltered message. The account is not compared
// here, so SortMessages checks ownerID itself.
bool ChatData::IsSame(const ChatData& other) const {
    return NamePlate.ToSerialized() == other.NamePlate.ToSerialized() && Message == other.Message;
}

}  // namespace vt
