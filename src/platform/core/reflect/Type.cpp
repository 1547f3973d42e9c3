#include "platform/core/reflect/Type.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace vt::reflect {
namespace {

bool HoldsReferences(const Type& type) {
    switch (type.kind) {
        case Type::Kind::Handle:
        case Type::Kind::Event:
            return true;
        case Type::Kind::List:
            return HoldsReferences(type.As<ListType>().element());
        case Type::Kind::Map:
            return HoldsReferences(type.As<MapType>().element());
        default:
            return false;
    }
}

}  // namespace

int64_t IntegerType::Get(const void* value) const {
    uint64_t bits = 0;
    std::memcpy(&bits, value, size);

    const size_t unusedBits = 64 - 8 * size;
    return isSigned ? static_cast<int64_t>(bits << unusedBits) >> unusedBits : static_cast<int64_t>(bits);
}

void IntegerType::Set(void* value, int64_t bits) const {
    static_assert(std::endian::native == std::endian::little);
    std::memcpy(value, &bits, size);
}

std::string EnumType::NameOf(int64_t value) const {
    const auto member = std::ranges::find(members, value, &Member::value);
    return member != members.end() ? std::string(member->name) : std::to_string(value);
}

std::optional<int64_t> EnumType::ValueOf(std::string_view memberName) const {
    const auto member = std::ranges::find(members, memberName, &Member::name);
    return member != members.end() ? std::optional(member->value) : std::nullopt;
}

bool Field::IsStored() const {
    return listedAsStored && !HoldsReferences(type());
}

const ClassType* ClassType::Base() const {
    return baseId != nullptr ? &GetClass(*baseId) : nullptr;
}

bool ClassType::IsA(const ClassType& ancestor) const {
    return this == &ancestor || (baseId != nullptr && Base()->IsA(ancestor));
}

void* ClassType::Upcast(void* object, const ClassType& ancestor) const {
    if (this == &ancestor) {
        return object;
    }
    return baseId != nullptr ? Base()->Upcast(static_cast<std::byte*>(object) + baseOffset, ancestor) : nullptr;
}

std::span<const Field> ClassType::Fields() const {
    if (!allFields) {
        std::vector<Field> fields;
        if (const ClassType* base = Base()) {
            for (Field field : base->Fields()) {
                field.offset += baseOffset;
                fields.push_back(field);
            }
        }
        fields.insert(fields.end(), ownFields.begin(), ownFields.end());
        allFields = std::move(fields);
    }
    return *allFields;
}

const Field* ClassType::FindField(std::string_view fieldName) const {
    // From the back, so that a field hides a base class's field of the same name.
    const auto fields = Fields();
    const auto field =
        std::find_if(fields.rbegin(), fields.rend(), [&](const Field& f) { return f.name == fieldName; });
    return field != fields.rend() ? &*field : nullptr;
}

void ClassType::VisitStored(const void* object, FunctionRef<void(const Field&)> visitor) const {
    if (beforeWrite != nullptr) {
        beforeWrite(const_cast<void*>(object));
    }
    for (const Field& field : Fields()) {
        if (field.IsStored()) {
            visitor(field);
        }
    }
}

}  // namespace vt::reflect
