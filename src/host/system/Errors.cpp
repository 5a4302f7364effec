/*
 * Builds the message of an index error and turns a type's mangled name into a readable one.
 */
#include "host/system/Errors.h"

#include <cstdlib>
#include <cxxabi.h>
#include <fmt/format.h>
#include <memory>

namespace host {

void ThrowIndexError(long long index, std::size_t count) {
    throw std::out_of_range(fmt::format("Index {} is out of range for {} elements", index, count));
}

std::string TypeName(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence std::free; on failure it is null and
    // the mangled name is returned.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          &std::free);
    return readable ? readable.get() : type.name();
}

} // namespace host
