/*
 * Runs a record's description with a fresh collector; the resulting fields point into the record,
 * so they must not outlive it.
 */
#include "host/assets/Fields.h"

namespace host {

std::vector<Field> Fields::Of(Value record) {
    Fields fields;
    record.type->describe(record.address, fields);
    return std::move(fields.list);
}

void Fields::Add(const char* name, Value value, std::initializer_list<const char*> olderNames) {
    if (list.empty())
        list.reserve(8);
    list.push_back({name, value, {olderNames.begin(), olderNames.end()}});
}

} // namespace host
