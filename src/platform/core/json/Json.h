#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/codec/Bytes.h"
#include "platform/core/reflect/TypeOf.h"

namespace vt {

/// The stored fields of a described value as compact JSON. Equal values give equal bytes, so texts can be compared.
///
/// Fields go in list order, enumerations as integers, and an empty shared_ptr or optional as a default value.
/// Reading ignores unknown members and leaves alone the fields that have none. It throws MalformedDataError for broken
/// JSON and for a member that its field cannot hold.
class Json {
public:
    /// Where the value of one member of the outermost object lies in a written text, in bytes.
    struct Span {
        size_t offset = 0;
        size_t length = 0;
    };

    template <class T>
    static std::string Write(const T& value) {
        return Write(reflect::TypeOf<T>(), &value);
    }

    /// Also finds the value of the outermost object's member `key`, so that the text can be taken apart from it (a
    /// digest that ignores a clock, say) without being written twice. The span is empty when there is no such member.
    template <class T>
    static std::string Write(const T& value, std::string_view key, Span& where) {
        return Write(reflect::TypeOf<T>(), &value, key, &where);
    }

    /// T may be a shared_ptr, which then comes back filled.
    template <class T>
    static T Read(std::string_view json) {
        T value = T();
        ReadOver(json, value);
        return value;
    }

    template <class T>
    static void ReadOver(std::string_view json, T& value) {
        Read(json, reflect::TypeOf<T>(), &value);
    }

    static std::string Write(const reflect::Type& type, const void* value, std::string_view key = {},
                             Span* where = nullptr);
    static void Read(std::string_view json, const reflect::Type& type, void* value);
};

}  // namespace vt
