#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/reflect/Described.h"

namespace vt {

/// A place in the object table, and which of that place's successive tenants is meant. Zero is "never set".
struct ObjectId {
    uint32_t slot = 0;
    uint32_t generation = 0;

    auto operator<=>(const ObjectId&) const = default;
};

/// The base of nodes, components and assets. The object table owns them all; everyone else holds a Ref.
/// A destroyed object keeps its memory until the frame ends, so `this` outlives the call that destroys it.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    ObjectId Id() const { return id; }
    bool IsAlive() const;

    /// The short name of the exact run-time class.
    std::string TypeName() const;

protected:
    /// Ends the object's life at once. Overrides run their farewell callbacks and then call this.
    virtual void Dispose();

private:
    friend class ObjectTable;

    ObjectId id;
    bool disposing = false;
};

/// Owns every Object. Main thread only.
class ObjectTable {
public:
    static Object* Find(ObjectId id) {
        const Slot& slot = slots[id.slot];
        return slot.generation == id.generation ? slot.object : nullptr;
    }

    template <class T>
    static T& Adopt(std::unique_ptr<T> object) {
        Add(*object);
        return *object.release();
    }

    /// Does nothing for an object that is destroyed already or is just being destroyed.
    static void Dispose(Object& object);
    static bool IsDisposing(const Object& object) { return object.disposing; }

    static void FreeDisposed();
    static void DisposeAll();

private:
    friend class Object;

    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 0;
    };

    static void Add(Object& object);
    static void Retire(Object& object);

    static std::vector<Slot> slots;
};

inline bool Object::IsAlive() const {
    return ObjectTable::Find(id) != nullptr;
}

}  // namespace vt
