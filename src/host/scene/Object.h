#pragma once

#include <cstdint>

namespace host {

class Fields;
class Object;

/// Where handles look an object up. Slots are reused but never freed, so a stale handle can always read one.
struct Slot {
    Object* object = nullptr;
    std::uint64_t generation = 1;
};

/// What a `Ref` can point at: a scene object, a component or an asset. All of them belong to the world.
///
/// Destroying one empties its handles at once. Its memory is kept until the end of the frame, so that a callback
/// which destroys its own object can still run to its end.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    bool IsAlive() const { return slot->generation == generation; }

    /// Unique in the world, and rising in order of creation: the key for any order that must repeat between runs.
    std::uint64_t Serial() const { return serial; }

protected:
    Object();

    /// Empties every handle to this object.
    void Retire();

private:
    friend class Handle;
    friend void DestroyNow(Object& object);

    virtual void Dispose() = 0;

    Slot* slot;
    std::uint64_t generation;
    std::uint64_t serial;
};

} // namespace host
