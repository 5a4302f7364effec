/*
 * Tries the plain name first, then counts upwards until nothing matches.
 */
#include "vehicle/catalogue/UniqueName.h"

#include "host/system/Unicode.h"

#include <fmt/format.h>

#include <algorithm>

namespace Trevant {

std::string UniqueName(std::string_view wanted, std::string_view blankName, std::span<const std::string> takenNames) {
    const auto isTaken = [&](std::string_view name) {
        return std::ranges::find(takenNames, host::ToUpper(name), host::ToUpper) != takenNames.end();
    };
    const std::string base(host::IsBlank(wanted) ? blankName : wanted);
    std::string name = base;
    // Numbers go onto `base`, not the last attempt: with "Turbo" and "TURBO (1)" taken, "Turbo"
    // becomes "Turbo (2)".
    for (int number = 1; isTaken(name); ++number)
        name = base + fmt::format(" ({0})", number);
    return name;
}

} // namespace Trevant
