/*
 * Fills a described value in memory from JSON. The text is first parsed into a JsonNode tree, then
 * ReadValue picks a reader by the field's type, and the readers for classes, lists and maps call
 * it again for their parts. Data that does not fit ends in MalformedDataError through Refuse.
 */
#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/core/json/Json.h"
#include "platform/core/json/JsonNode.h"

namespace vt {
namespace {

using namespace reflect;

void ReadValue(const JsonNode& node, const Type& type, void* value);

[[noreturn]] void Refuse(const JsonNode& node) {
    throw MalformedDataError(fmt::format("The JSON value \"{}\" does not fit its field", node.key));
}

const std::vector<JsonNode>& ItemsOf(const JsonNode& node, JsonNode::Kind expected) {
    if (node.kind != expected) {
        Refuse(node);
    }
    return node.items;
}

void ReadScalar(const JsonNode& node, const Type& type, void* value) {
    // Arrays and objects carry no text of their own, so they are refused before the conversion. A
    // quoted value and a bare one are then treated alike, since only the text is passed on.
    if (node.kind == JsonNode::Kind::Array || node.IsObject()) {
        Refuse(node);
    }

    try {
        ReadText(type, value, node.text);
    } catch (const std::invalid_argument&) {
        Refuse(node);
    }
}

/// A number without a name is kept: it may come from a newer version.
void ReadEnum(const JsonNode& node, const EnumType& type, void* value) {
    if (node.kind == JsonNode::Kind::String) {
        ReadScalar(node, type, value);
    } else {
        // Reading as an integer of the enumeration's own size and sign skips the lookup by name.
        ReadScalar(node, IntegerType{{Type::Kind::Integer}, type.size, type.isSigned}, value);
    }
}

void ReadClass(const JsonNode& node, const ClassType& type, void* value) {
    // Walks the JSON members rather than the fields, which is why a field without a member keeps
    // its value. A repeated member is read over the earlier one.
    for (const JsonNode& member : ItemsOf(node, JsonNode::Kind::Object)) {
        if (const Field* field = type.FindField(member.key); field != nullptr && field->IsStored()) {
            ReadValue(member, field->type(), field->In(value));
        }
    }
    // Runs once all members are in, so an inner object's hook runs before that of the object
    // around it.
    if (type.afterRead != nullptr) {
        type.afterRead(value);
    }
}

void ReadList(const JsonNode& node, const ListType& type, void* list) {
    const std::vector<JsonNode>& items = ItemsOf(node, JsonNode::Kind::Array);
    type.reset(list, items.size());
    // The list may hold fewer elements than were asked for in reset, and items beyond its size are
    // dropped.
    for (size_t i = 0; i < std::min(items.size(), type.size(list)); ++i) {
        type.edit(list, i, [&](void* element) { ReadValue(items[i], type.element(), element); });
    }
}

void ReadMap(const JsonNode& node, const MapType& type, void* map) {
    type.clear(map);
    for (const JsonNode& member : ItemsOf(node, JsonNode::Kind::Object)) {
        // findOrAdd runs before the value is looked at, so even a null member leaves an entry in
        // the map.
        ReadValue(member, type.element(), type.findOrAdd(map, member.key));
    }
}

void ReadValue(const JsonNode& node, const Type& type, void* value) {
    // Even a null fills a box: whoever reads a stored record finds a record.
    if (type.kind == Type::Kind::Box) {
        return ReadValue(node, type.As<BoxType>().element(), type.As<BoxType>().GetOrEmplace(value));
    }
    // A null counts as no value: a field that holds 5 still holds 5 afterwards.
    if (node.kind == JsonNode::Kind::Null) {
        return;
    }

    switch (type.kind) {
        case Type::Kind::Enum:
            return ReadEnum(node, type.As<EnumType>(), value);
        case Type::Kind::Class:
            return ReadClass(node, type.As<ClassType>(), value);
        case Type::Kind::List:
            return ReadList(node, type.As<ListType>(), value);
        case Type::Kind::Map:
            return ReadMap(node, type.As<MapType>(), value);
        default:
            return ReadScalar(node, type, value);
    }
}

}  // namespace

void Json::Read(std::string_view json, const Type& type, void* value) {
    // Broken syntax throws here, before `value` is touched. A member that does not fit throws
    // later, when earlier members have already been written.
    const JsonNode document = JsonNode::Parse(json);
    // ReadValue would skip a null without a word, and the caller would take the untouched value
    // for a stored one.
    if (document.kind == JsonNode::Kind::Null) {
        throw MalformedDataError("The JSON document is null");
    }
    ReadValue(document, type, value);
}

}  // namespace vt
