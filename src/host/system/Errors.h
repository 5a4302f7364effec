#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace host {

// Besides these, a bad argument is a std::invalid_argument, a bad index a std::out_of_range, and a call that the
// object's state does not allow a std::logic_error.

/// An empty `Ref` was used, or something else that is needed is not there.
class MissingObjectError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A bad argument whose fixed message does not tell which one it was.
class ArgumentError : public std::invalid_argument {
public:
    /// `parameter` is a literal.
    ArgumentError(const std::string& message, const char* parameter)
        : std::invalid_argument(message), parameter(parameter) {}

    const char* Parameter() const { return parameter; }

private:
    const char* parameter;
};

/// Stored data is malformed.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowIndexError(long long index, std::size_t count);

/// The element at an index that comes from data or from a caller; throws std::out_of_range when there is none.
template <class List>
decltype(auto) At(List&& list, long long index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) [[unlikely]]
        ThrowIndexError(index, list.size());
    return list[static_cast<std::size_t>(index)];
}

/// A type's name as it is written in the code, with its namespaces.
std::string TypeName(const std::type_info& type);

} // namespace host
