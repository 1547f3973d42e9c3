#pragma once

#include "platform/core/codec/Bytes.h"
#include "platform/core/reflect/TypeOf.h"

namespace vt {

/// The stored fields of a described value as bytes: in list order, without names.
///
/// Numbers and enumerations are little-endian at their own width, and a bool is one byte. A text, a list or a map
/// starts with its size as a varint. A shared_ptr or an optional starts with a bool that says whether a value follows.
/// Reading throws MalformedDataError, and never allocates more elements than there are bytes left.
class BinaryForm {
public:
    template <class T>
    static Bytes Write(const T& value) {
        return Write(reflect::TypeOf<T>(), &value);
    }

    template <class T>
    static T Read(ByteView bytes) {
        T value = T();
        Read(bytes, reflect::TypeOf<T>(), &value);
        return value;
    }

    static Bytes Write(const reflect::Type& type, const void* value);
    static void Read(ByteView bytes, const reflect::Type& type, void* value);
};

}  // namespace vt
