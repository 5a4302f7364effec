#pragma once

#include "vehicle/core/ToolkitBehaviour.h"

namespace Trevant {

/// An add-on component that works for the `T` on its own scene object, or on the nearest parent that has one.
template <class T>
class ToolkitBehaviourExtension : public ToolkitBehaviour {
public:
    /// Looks again on every call until a `T` is found, and then keeps that one for as long as it exists.
    host::Ref<T> Base() {
        if (!base)
            base = GetComponent<T>();
        if (!base)
            base = GetComponentInParent<T>();
        return base;
    }

private:
    host::Ref<T> base;
};

} // namespace Trevant
