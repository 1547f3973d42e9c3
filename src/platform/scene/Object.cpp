/*
 * Keeps the table that turns an ObjectId into a living object. Ending an object has two stages:
 * Retire empties its slot at once, so handles stop finding it, and parks the object in a list;
 * FreeDisposed later deletes what is parked there.
 */
#include "platform/scene/Object.h"

#include <utility>

#include "platform/core/reflect/Describe.h"

namespace vt {
namespace {

std::vector<uint32_t> freeSlots;
std::vector<std::unique_ptr<Object>> disposed;

}  // namespace

VT_RECORD(Object);

// Slot 0 stays empty, so that a handle that was never set needs no test of its own.
std::vector<ObjectTable::Slot> ObjectTable::slots(1);

std::string Object::TypeName() const {
    return reflect::ShortName(typeid(*this));
}

void Object::Dispose() {
    ObjectTable::Retire(*this);
}

void ObjectTable::Add(Object& object) {
    if (freeSlots.empty()) {
        freeSlots.push_back(slots.size());
        slots.emplace_back();
    }

    const uint32_t index = freeSlots.back();
    freeSlots.pop_back();
    slots[index].object = &object;
    object.id = {index, slots[index].generation};
}

void ObjectTable::Dispose(Object& object) {
    // Set before the call, so a callback that disposes of the same object again does nothing.
    if (!std::exchange(object.disposing, true)) {
        object.Dispose();
    }
}

void ObjectTable::Retire(Object& object) {
    Slot& slot = slots[object.id.slot];
    // The raised generation keeps old handles from matching the slot's next tenant: {5, 0} no
    // longer finds slot 5 at generation 1.
    slot = {nullptr, slot.generation + 1};
    freeSlots.push_back(object.id.slot);
    disposed.emplace_back(&object);
}

void ObjectTable::FreeDisposed() {
    // A destructor may destroy further objects.
    while (!disposed.empty()) {
        // Empties the list before the old contents are destroyed, so objects retired by a
        // destructor land in the new list for the next round.
        std::exchange(disposed, {});
    }
}

void ObjectTable::DisposeAll() {
    for (size_t i = 0; i < slots.size(); ++i) {
        if (Object* object = slots[i].object) {
            Dispose(*object);
        }
    }
}

}  // namespace vt
