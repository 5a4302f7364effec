#pragma once

#include "host/scene/Object.h"

#include <cstddef>
#include <typeinfo>
#include <utility>

namespace host {

/// The untyped part of `Ref`.
class Handle {
public:
    constexpr Handle() = default;
    explicit Handle(const Object* object) {
        if (object) {
            slot = object->slot;
            generation = object->generation;
        }
    }

    explicit operator bool() const { return slot->generation == generation; }

    /// The object, or null when there is none any more.
    Object* Target() const { return *this ? slot->object : nullptr; }

protected:
    Object& Require(const std::type_info& pointerType) const {
        if (!*this) [[unlikely]]
            ThrowEmpty(pointerType);
        return *slot->object;
    }

private:
    [[noreturn]] void ThrowEmpty(const std::type_info& pointerType) const;

    static constexpr Slot nowhere{};

    const Slot* slot = &nowhere;
    std::uint64_t generation = 0;
};

/// A handle to a scene object, component or asset. It owns nothing, and turns false once its target is destroyed;
/// using it then throws `MissingObjectError`.
///
/// The check costs one load more than a raw pointer, and no reference count: handles are plain values. `T` may be
/// incomplete until the handle is dereferenced.
template <class T>
class Ref : public Handle {
    static void Accept(T*);

public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* object) : Handle(object) {}
    template <class U, class = decltype(Accept(std::declval<U*>()))>
    Ref(U& object) : Handle(&object) {}
    template <class U, class = decltype(Accept(std::declval<U*>()))>
    Ref(const Ref<U>& other) : Handle(other) {}

    T& operator*() const { return static_cast<T&>(Require(typeid(T*))); }
    T* operator->() const { return &**this; }

    /// The object or null, for use within the current call.
    T* Get() const { return static_cast<T*>(Target()); }

    /// The same object as another type; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Target());
    }
};

/// All empty handles are equal, whether their target was destroyed or they never had one.
inline bool operator==(const Handle& a, const Handle& b) {
    return a.Target() == b.Target();
}

inline bool operator==(const Handle& a, const Object* b) {
    return a.Target() == b;
}

/// Destroys an object at the end of the frame, or of the first frame after `delay` seconds of game time. Until then
/// it is found and counted as before. Destroying twice, or through an empty handle, does nothing.
void Destroy(Ref<Object> object, float delay = 0.0f);

/// Destroys an object inside this call.
void DestroyNow(Ref<Object> object);
void DestroyNow(Object& object);

} // namespace host
