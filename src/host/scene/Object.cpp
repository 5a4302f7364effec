/*
 * Gives each object a slot through which handles find it, and takes the slot back when the object
 * is retired. The destroy functions here check that the target is alive and leave the work to
 * Lifecycle or to the object's Dispose.
 */
#include "host/scene/Object.h"

#include "host/scene/Lifecycle.h"
#include "host/system/Errors.h"

#include <deque>
#include <fmt/format.h>

namespace host {

namespace {

struct SlotPool {
    // A deque, because growing it at the end leaves existing slots where they are, and handles
    // keep pointers to them.
    std::deque<Slot> slots;
    std::vector<Slot*> unused;
    std::uint64_t lastSerial = 0;
};

// Never destroyed: static handles and objects may outlive any static pool.
SlotPool& Pool() {
    static auto* const pool = new SlotPool;
    return *pool;
}

} // namespace

Object::Object() {
    SlotPool& pool = Pool();
    if (pool.unused.empty()) {
        slot = &pool.slots.emplace_back();
    } else {
        slot = pool.unused.back();
        pool.unused.pop_back();
    }
    slot->object = this;
    generation = slot->generation;
    serial = ++pool.lastSerial;
}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    if (!IsAlive())
        return;
    slot->object = nullptr;
    // Outdates the existing handles before the slot is reused: an object of generation 1 leaves
    // the slot at 2, which the next object takes on, while old handles still hold 1.
    ++slot->generation;
    Pool().unused.push_back(slot);
}

void Handle::ThrowEmpty(const std::type_info& pointerType) const {
    std::string type = TypeName(pointerType);
    type.pop_back();
    throw MissingObjectError(slot == &nowhere ? fmt::format("A {} was used that has not been set", type)
                                              : fmt::format("A {} was used after it had been destroyed", type));
}

void Destroy(Ref<Object> object, float delay) {
    if (object)
        Lifecycle::Doom(object, delay);
}

void DestroyNow(Ref<Object> object) {
    if (object)
        DestroyNow(*object);
}

void DestroyNow(Object& object) {
    if (object.IsAlive())
        object.Dispose();
}

} // namespace host
