#pragma once

#include <stdexcept>

namespace app {

/// A mistake in what the user asked for: a wrong option, an unknown scene, a malformed input script.
class UsageError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace app
