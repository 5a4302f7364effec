/*
 * Keeps a flat table of classes, each with its direct base, and answers queries by climbing from
 * base to base.
 */
#include "vehicle/internal/ToolkitReflection.h"

#include "host/system/Errors.h"
#include "host/system/Unicode.h"

#include <algorithm>

namespace Trevant::Utilities::Internal {

namespace {

using TypeRecord = ToolkitReflection::TypeRecord;

// Created on first use, so a class can be listed even while other statics are still being
// initialised.
std::vector<TypeRecord>& Table() {
    static std::vector<TypeRecord> table;
    return table;
}

// Null for a class that is not listed. Adding to the table can invalidate the pointer.
const TypeRecord* Find(std::type_index type) {
    const auto found = std::ranges::find(Table(), type, &TypeRecord::type);
    return found == Table().end() ? nullptr : &*found;
}

bool DerivesFrom(const TypeRecord& record, std::type_index ancestor) {
    // The base is compared before it is looked up, so the ancestor itself need not be listed. A
    // missing class in between ends the climb with false.
    for (const TypeRecord* link = &record; link; link = Find(link->base))
        if (link->base == ancestor)
            return true;
    return false;
}

std::string SimpleName(const std::type_info& type) {
    std::string name = host::TypeName(type);
    // Template arguments go first, as they may hold colons too: "A::Box<B::C>" becomes "A::Box",
    // then "Box".
    name = name.substr(0, name.find('<'));
    const std::size_t lastColon = name.rfind(':');
    return lastColon == std::string::npos ? name : name.substr(lastColon + 1);
}

} // namespace

void ToolkitReflection::Add(const std::type_info& type, const std::type_info& base, bool isAbstract) {
    if (!Find(type))
        Table().push_back({SimpleName(type), type, base, isAbstract});
}

std::vector<TypeRecord> ToolkitReflection::SubClassesOf(std::type_index ancestor) {
    std::vector<TypeRecord> found;
    for (const TypeRecord& record : Table())
        if (!record.isAbstract && DerivesFrom(record, ancestor))
            found.push_back(record);
    std::ranges::stable_sort(found, {}, [](const TypeRecord& record) { return host::ToUpper(record.name); });
    return found;
}

} // namespace Trevant::Utilities::Internal
