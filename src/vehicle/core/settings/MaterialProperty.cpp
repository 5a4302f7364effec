/*
 * Hashes a shader property from its name and type, the two members that equality compares, so
 * equal properties hash alike.
 */
#include "vehicle/core/settings/MaterialProperty.h"

#include "utilities/Hash.h"

#include "host/assets/Fields.h"

namespace Trevant {

int MaterialProperty::GetHashCode() const {
    return Utility::CombineHashes(name, type);
}

void MaterialProperty::Describe(host::Fields& fields) {
    fields("name", name);
    fields("type", type);
}

} // namespace Trevant
