#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <typeinfo>

#include "platform/core/reflect/Type.h"
#include "platform/scene/Object.h"

namespace vt {

/// What every Ref is, whatever it points to.
class AnyRef {
public:
    AnyRef() = default;
    explicit AnyRef(ObjectId target) : id(target) {}

    /// True while the target lives.
    explicit operator bool() const { return ObjectTable::Find(id) != nullptr; }
    /// Tells a destroyed target from one that was never set.
    bool WasSet() const { return id != ObjectId(); }
    ObjectId Id() const { return id; }

    friend bool operator==(const AnyRef& a, const AnyRef& b) { return a.id == b.id; }

protected:
    [[noreturn]] void ThrowEmpty(const std::type_info& target) const;

    ObjectId id;
};

struct HandleType : reflect::Type {
    const std::type_info& target;
    bool optional;
};

/// A weak handle to a node, component or asset. A destroyed target tests as none; following an empty handle throws.
/// Declaring one needs only a forward declaration of T.
template <class T>
class Ref : public AnyRef {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : AnyRef(target != nullptr ? target->Id() : ObjectId()) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U& target) : AnyRef(target.Id()) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : AnyRef(other) {}

    /// Null when there is no living target. The pointer is good until the frame ends.
    T* Get() const { return static_cast<T*>(ObjectTable::Find(id)); }

    T* operator->() const {
        T* target = Get();
        if (target == nullptr) {
            ThrowEmpty(typeid(T));
        }
        return target;
    }

    T& operator*() const { return *operator->(); }

    /// The same target as a U, or none when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    static const reflect::Type& ReflectedType() {
        static const HandleType type{{reflect::Type::Kind::Handle}, typeid(T), false};
        return type;
    }
};

/// A Ref that content may leave empty. Leaving a plain Ref of a field list empty is an error.
template <class T>
class OptionalRef : public Ref<T> {
public:
    using Ref<T>::Ref;
    OptionalRef(const Ref<T>& other) : Ref<T>(other) {}

    static const reflect::Type& ReflectedType() {
        static const HandleType type{{reflect::Type::Kind::Handle}, typeid(T), true};
        return type;
    }
};

}  // namespace vt

template <class T>
struct std::hash<vt::Ref<T>> {
    size_t operator()(const vt::Ref<T>& ref) const { return ref.Id().slot; }
};
