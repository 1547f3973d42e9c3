#pragma once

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
    template <class T>
    static std::string Write(const T& value) {
        return Write(reflect::TypeOf<T>(), &value);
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

    static std::string Write(const reflect::Type& type, const void* value);
    static void Read(std::string_view json, const reflect::Type& type, void* value);
};

}  // namespace vt
