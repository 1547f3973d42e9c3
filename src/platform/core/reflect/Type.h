#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/FunctionRef.h"

/// Run-time descriptions of values. JSON, the binary form, content loading and deep copies each walk these once, for
/// every class; the classes themselves only list their fields (Describe.h).
namespace vt::reflect {

/// Describes a C++ type. Descriptions live for the whole process and are compared by address.
struct Type {
    enum class Kind {
        Bool,
        Integer,  ///< an IntegerType
        Float,
        Double,
        String,
        Enum,    ///< an EnumType
        Class,   ///< a ClassType
        List,    ///< a ListType
        Map,     ///< a MapType
        Box,     ///< a BoxType
        Handle,  ///< a reference to a scene object; never stored
        Event,   ///< calls that content binds; never stored
    };

    Kind kind;

    template <class Description>
    const Description& As() const {
        return static_cast<const Description&>(*this);
    }
};

/// Types refer to one another through functions, so that a record may hold a list of its own kind.
using TypeSource = const Type& (*)();

/// Integers travel as 64 bits: sign-extended when signed, so an unsigned 64-bit value keeps its bit pattern.
struct IntegerType : Type {
    size_t size;  ///< bytes
    bool isSigned;

    int64_t Get(const void* value) const;
    /// Keeps the low bits that fit.
    void Set(void* value, int64_t bits) const;
};

struct EnumType : IntegerType {
    struct Member {
        std::string_view name;
        int64_t value;
    };

    std::string_view name;
    std::vector<Member> members;

    /// The number as text for a value that has no name.
    std::string NameOf(int64_t value) const;
    std::optional<int64_t> ValueOf(std::string_view memberName) const;
};

using Visitor = FunctionRef<void(const void*)>;
using Editor = FunctionRef<void(void*)>;

/// A std::vector or a std::array. Elements are lent to a callback, because a vector of bools has no addresses.
struct ListType : Type {
    TypeSource element;
    size_t (*size)(const void* list);
    /// Replaces the contents by `count` default elements. An array keeps its size, so ask again afterwards.
    void (*reset)(void* list, size_t count);
    void (*visit)(const void* list, size_t index, Visitor visitor);
    void (*edit)(void* list, size_t index, Editor editor);
};

/// A std::map with text keys.
struct MapType : Type {
    TypeSource element;
    size_t (*size)(const void* map);
    void (*clear)(void* map);
    void* (*findOrAdd)(void* map, std::string_view key);
    void (*visit)(const void* map, FunctionRef<void(std::string_view key, const void* value)> visitor);
};

/// A std::shared_ptr or a std::optional.
struct BoxType : Type {
    TypeSource element;
    /// Null while the box is empty.
    void* (*get)(const void* box);
    /// Puts a new default value into the box and returns it.
    void* (*emplace)(void* box);
    void (*clear)(void* box);
    void (*visitDefault)(Visitor visitor);

    void* GetOrEmplace(void* box) const { return get(box) != nullptr ? get(box) : emplace(box); }
    void VisitOrDefault(const void* box, Visitor visitor) const {
        get(box) != nullptr ? visitor(get(box)) : visitDefault(visitor);
    }
};

struct Field {
    std::string_view name;
    size_t offset;
    TypeSource type;
    bool listedAsStored = true;

    /// Whether JSON and the binary form carry the field. Content and deep copies reach every field.
    bool IsStored() const;

    void* In(void* object) const { return static_cast<std::byte*>(object) + offset; }
    const void* In(const void* object) const { return static_cast<const std::byte*>(object) + offset; }
};

/// A record, component or asset class.
struct ClassType : Type {
    std::string_view name;
    const std::type_info* id = nullptr;
    const std::type_info* baseId = nullptr;
    ptrdiff_t baseOffset = 0;
    std::vector<Field> ownFields;

    // Each of these is null or empty unless the class offers it.
    void* (*create)() = nullptr;                          ///< `new T()`
    void (*beforeWrite)(void*) = nullptr;                 ///< `void OnBeforeSerialize()`
    void (*afterRead)(void*) = nullptr;                   ///< `void OnAfterDeserialize()`
    void (*fromText)(void*, std::string_view) = nullptr;  ///< `static T FromText(std::string_view)`
    const std::type_info* requiredId = nullptr;           ///< `using Requires = Other;`
    std::string_view contentFolder;                       ///< `static constexpr auto kContentFolder`

    mutable std::optional<std::vector<Field>> allFields;

    const ClassType* Base() const;
    bool IsA(const ClassType& ancestor) const;
    /// The `ancestor` part of an object of this class, or null when it has none.
    void* Upcast(void* object, const ClassType& ancestor) const;

    /// Every field in declaration order, those of base classes first, with offsets from the start of this class.
    std::span<const Field> Fields() const;
    const Field* FindField(std::string_view fieldName) const;

    /// Lets the object prepare for being written, which may change it, and then visits the stored fields.
    void VisitStored(const void* object, FunctionRef<void(const Field&)> visitor) const;
};

/// The registry. It is filled before main() and read on the main thread.
const ClassType* FindClass(const std::type_info& id);
const ClassType* FindClass(std::string_view name);
std::vector<const ClassType*> AllClasses();

/// These throw for a type that has no list.
const ClassType& GetClass(const std::type_info& id);
const EnumType& GetEnum(const std::type_info& id);

/// The name of a C++ type without its namespaces and enclosing classes.
std::string ShortName(const std::type_info& id);

/// Reads a number, a bool, a text, an enum member by name or a class that has `FromText`.
/// Throws std::invalid_argument for a text that is none of what `type` can hold.
void ReadText(const Type& type, void* value, std::string_view text);

/// Copies `from` over `to` field by field. What boxes hold is copied too, not shared.
/// Handles and events mean something only to the scene, so they are left to `copyReference`.
using ReferenceCopier = FunctionRef<void(const Type& type, const void* from, void* to)>;
void DeepCopy(const Type& type, const void* from, void* to, ReferenceCopier copyReference);

}  // namespace vt::reflect
