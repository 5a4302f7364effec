/*
 * Looks through a transform's direct children in index order and returns the first whose name
 * passes a comparison. The four public searches differ only in the comparison they hand to
 * FirstChild, which also deals with letter case.
 */
#include "utilities/ChildSearch.h"

#include "host/scene/Transform.h"
#include "host/system/Unicode.h"

namespace Utilities::Extensions {

using host::Ref;
using host::Transform;
using std::string_view;

namespace {

Ref<Transform> FirstChild(const Transform& parent, string_view name, bool caseSensitive,
                          bool (*matches)(string_view childName, string_view name)) {
    // Converted once, outside the loop; a case-sensitive search never uses it.
    const std::string upperName = caseSensitive ? std::string{} : host::ToUpper(name);
    for (int index = 0; index < parent.ChildCount(); ++index) {
        Transform& child = parent.Child(index);
        // The names are compared as they stand first, so the upper-case copy of a child's name is
        // made only when that fails and case is to be ignored.
        if (matches(child.Name(), name) || (!caseSensitive && matches(host::ToUpper(child.Name()), upperName)))
            return child;
    }
    return nullptr;
}

} // namespace

Ref<Transform> Find(Ref<Transform> transform, string_view name, bool caseSensitive) {
    return FirstChild(*transform, name, caseSensitive, [](string_view text, string_view part) { return text == part; });
}

Ref<Transform> FindStartsWith(Ref<Transform> transform, string_view name, bool caseSensitive) {
    return FirstChild(*transform, name, caseSensitive,
                      [](string_view text, string_view part) { return text.starts_with(part); });
}

Ref<Transform> FindEndsWith(Ref<Transform> transform, string_view name, bool caseSensitive) {
    return FirstChild(*transform, name, caseSensitive,
                      [](string_view text, string_view part) { return text.ends_with(part); });
}

Ref<Transform> FindContains(Ref<Transform> transform, string_view name, bool caseSensitive) {
    // An empty name is found at position 0 of any text, so it matches the first child.
    return FirstChild(*transform, name, caseSensitive,
                      [](string_view text, string_view part) { return text.find(part) != string_view::npos; });
}

} // namespace Utilities::Extensions
