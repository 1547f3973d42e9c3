/*
 * Turns a described value into bytes and back by walking its type description recursively.
 * WriteValue and Reader::Read branch on the same kinds, and no tag or name goes into the bytes, so
 * both must agree on the order and form of every part. A change to one branch needs the same
 * change in the other. Reader keeps the place in the input and the nesting depth for a single
 * call, and leaves the end-of-data checks to ByteReader.
 */
#include "platform/core/codec/BinaryForm.h"

#include <cstring>

#include "platform/core/codec/ByteReader.h"
#include "platform/core/codec/ByteWriter.h"

namespace vt {
namespace {

using namespace reflect;
using Kind = Type::Kind;

// Bounds the recursion of Reader::Read, so that nested input cannot exhaust the stack. The
// outermost value counts as 1, so a value at level 65 throws.
constexpr int kMaxDepth = 64;

/// The width of a value that travels as it lies in memory; 0 for any other.
size_t PlainSize(const Type& type) {
    // An enumeration is described by an IntegerType too, so it travels at the width of its
    // underlying integer.
    switch (type.kind) {
        case Kind::Integer:
        case Kind::Enum:
            return type.As<IntegerType>().size;
        case Kind::Float:
            return sizeof(float);
        case Kind::Double:
            return sizeof(double);
        default:
            return 0;
    }
}

void WriteText(ByteWriter& out, std::string_view text) {
    out.WriteVarint(text.size());
    out.WriteText(text);
}

void WriteValue(ByteWriter& out, const Type& type, const void* value) {
    if (const size_t size = PlainSize(type)) {
        out.WriteBytes({static_cast<const uint8_t*>(value), size});
    } else if (type.kind == Kind::Bool) {
        out.Write<bool>(*static_cast<const bool*>(value));
    } else if (type.kind == Kind::String) {
        WriteText(out, *static_cast<const std::string*>(value));
    } else if (type.kind == Kind::Class) {
        // The fields visited here must be those that ReadClass picks with IsStored, in the same
        // order.
        type.As<ClassType>().VisitStored(value,
                                         [&](const Field& field) { WriteValue(out, field.type(), field.In(value)); });
    } else if (type.kind == Kind::List) {
        const auto& list = type.As<ListType>();
        out.WriteVarint(list.size(value));
        for (size_t i = 0; i < list.size(value); ++i) {
            list.visit(value, i, [&](const void* element) { WriteValue(out, list.element(), element); });
        }
    } else if (type.kind == Kind::Map) {
        const auto& map = type.As<MapType>();
        out.WriteVarint(map.size(value));
        map.visit(value, [&](std::string_view key, const void* element) {
            WriteText(out, key);
            WriteValue(out, map.element(), element);
        });
    } else if (type.kind == Kind::Box) {
        const void* inner = type.As<BoxType>().get(value);
        // An empty box is a single false byte, and nothing follows it.
        out.Write<bool>(inner != nullptr);
        if (inner != nullptr) {
            WriteValue(out, type.As<BoxType>().element(), inner);
        }
    }
}

class Reader {
public:
    explicit Reader(ByteView bytes) : in(bytes) {}

    void Read(const Type& type, void* value) {
        // A throw leaves the depth raised, which does no harm because BinaryForm::Read makes a new
        // Reader each time.
        if (++depth > kMaxDepth) {
            throw MalformedDataError("A record is nested too deeply");
        }

        if (const size_t size = PlainSize(type)) {
            // Copied rather than cast, since a value may start at any byte of the input and need
            // not be aligned for its type.
            std::memcpy(value, in.ReadView(size).data(), size);
        } else if (type.kind == Kind::Bool) {
            *static_cast<bool*>(value) = in.Read<bool>();
        } else if (type.kind == Kind::String) {
            *static_cast<std::string*>(value) = in.ReadText(ReadCount());
        } else if (type.kind == Kind::Class) {
            ReadClass(type.As<ClassType>(), value);
        } else if (type.kind == Kind::List) {
            ReadList(type.As<ListType>(), value);
        } else if (type.kind == Kind::Map) {
            ReadMap(type.As<MapType>(), value);
        } else if (type.kind == Kind::Box) {
            ReadBox(type.As<BoxType>(), value);
        }
        --depth;
    }

private:
    // Counts one byte per element, which for a text is its exact length.
    size_t ReadCount() { return in.CheckCount(in.ReadVarint()); }

    void ReadClass(const ClassType& type, void* value) {
        for (const Field& field : type.Fields()) {
            if (field.IsStored()) {
                Read(field.type(), field.In(value));
            }
        }
        // Runs once the stored fields are in place. The hooks of nested classes have run by then,
        // as their reads end first.
        if (type.afterRead != nullptr) {
            type.afterRead(value);
        }
    }

    void ReadList(const ListType& type, void* list) {
        const size_t count = ReadCount();
        type.reset(list, count);
        // A list that cannot be resized keeps its own size after the reset: with three places and
        // an announced count of two, this throws.
        if (type.size(list) != count) {
            throw MalformedDataError("A list of fixed size has another size");
        }

        for (size_t i = 0; i < count; ++i) {
            type.edit(list, i, [&](void* element) { Read(type.element(), element); });
        }
    }

    void ReadMap(const MapType& type, void* map) {
        type.clear(map);
        for (size_t left = ReadCount(); left > 0; --left) {
            // The key is read before its element, as WriteValue puts them.
            Read(type.element(), type.findOrAdd(map, in.ReadText(ReadCount())));
        }
    }

    void ReadBox(const BoxType& type, void* box) {
        if (in.Read<bool>()) {
            Read(type.element(), type.emplace(box));
        } else {
            type.clear(box);
        }
    }

    ByteReader in;
    int depth = 0;
};

}  // namespace

Bytes BinaryForm::Write(const Type& type, const void* value) {
    ByteWriter out;
    WriteValue(out, type, value);
    return out.Take();
}

void BinaryForm::Read(ByteView bytes, const Type& type, void* value) {
    Reader(bytes).Read(type, value);
}

}  // namespace vt
