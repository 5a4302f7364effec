#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Trevant {

/// The wanted name, or `blankName` in place of a blank one, followed by the first of nothing, " (1)", " (2)", ...
/// that sets it apart from all of `takenNames`. Letter case does not tell names apart.
std::string UniqueName(std::string_view wanted, std::string_view blankName, std::span<const std::string> takenNames);

/// The same for an entry of one of the held settings' catalogues, given by its reader. The entry's own name does not
/// count as taken; without settings, none does.
template <class Entry, class Reader>
std::string UniqueName(std::string_view wanted, std::string_view blankName, const Entry& named, Reader catalogue) {
    std::vector<std::string> takenNames;
    if (const auto& settings = Entry::Settings())
        for (const auto& entry : std::invoke(catalogue, *settings))
            if (entry.get() != &named)
                takenNames.push_back(entry->Name());
    return UniqueName(wanted, blankName, takenNames);
}

} // namespace Trevant
