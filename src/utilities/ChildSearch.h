#pragma once

// Searches by name among a transform's direct children, active or not. Each gives the first match, or none.

#include "utilities/Namespaces.h"

#include "host/scene/Ref.h"

#include <string_view>

namespace host {
class Transform;
}

namespace Utilities::Extensions {

host::Ref<host::Transform> Find(host::Ref<host::Transform> transform, std::string_view name, bool caseSensitive = true);
host::Ref<host::Transform> FindStartsWith(host::Ref<host::Transform> transform, std::string_view name,
                                          bool caseSensitive = true);
host::Ref<host::Transform> FindEndsWith(host::Ref<host::Transform> transform, std::string_view name,
                                        bool caseSensitive = true);
host::Ref<host::Transform> FindContains(host::Ref<host::Transform> transform, std::string_view name,
                                        bool caseSensitive = true);

} // namespace Utilities::Extensions
