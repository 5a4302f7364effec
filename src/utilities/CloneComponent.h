#pragma once

#include "utilities/Namespaces.h"

#include "host/assets/FieldCopy.h"
#include "host/assets/Fields.h"
#include "host/scene/SceneObject.h"

namespace Utilities::Utility {

/// Adds a T to the destination, and gives it the original's stored fields.
template <class T>
host::Ref<T> CloneComponent(host::Ref<T> original, host::Ref<host::SceneObject> destination) {
    // The original may be of a derived class, whose further fields the clone does not have.
    struct FieldsOfT {
        void Describe(host::Fields& fields) { component.T::Describe(fields); }
        T& component;
    };
    FieldsOfT from{*original};
    FieldsOfT to{*destination->AddComponent<T>()};
    host::CopyFields(host::ValueOf(from), host::ValueOf(to));
    if constexpr (requires { to.component.OnFieldsLoaded(); })
        to.component.OnFieldsLoaded();
    return to.component;
}

} // namespace Utilities::Utility
