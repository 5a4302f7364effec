#pragma once

#include "host/ui/RectTransform.h"

#include <algorithm>

namespace Trevant::UI {

/// Shows the `group` of one of the HUD's dashboards or layouts if that is the active one or the only one, and hides it
/// if not. Tells whether it is shown. An entry finds its `index` once; one that is not in the list is left alone.
template <class Entry>
bool ShowIfActive(const Entry& entry, int& index, const std::vector<std::shared_ptr<Entry>>& list, int activeIndex) {
    if (index < 0) {
        const auto found = std::ranges::find_if(list, [&](const auto& listed) { return listed.get() == &entry; });
        if (found != list.end())
            index = static_cast<int>(found - list.begin());
    }
    if (index < 0 || list.empty())
        return false;

    const bool isShown = index == activeIndex || list.size() < 2;
    entry.group->Owner().SetActive(isShown);
    return isShown;
}

} // namespace Trevant::UI
