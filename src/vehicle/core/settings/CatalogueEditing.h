#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

/// What the settings' six catalogues have in common. `kind` is what the messages call an entry; an operation that
/// returns false has logged why, and changed nothing.
namespace Trevant::CatalogueEditing {

/// Logs that `action` ("add", "remove", "move") was refused because the catalogue is empty.
void ReportEmpty(std::string_view action, std::string_view kind);

bool CanMove(std::size_t count, int index, int newIndex, std::string_view kind);
bool CanRemoveAt(std::size_t count, int index, std::string_view kind);
/// Also refuses to remove the last entry.
bool CanRemove(std::size_t count, int index, std::string_view kind);

/// Where the entry that was at `position` is, after another or itself has moved from `index` to `newIndex`.
int IndexAfterMove(int position, int index, int newIndex);
/// The same after the removal of `index`, which itself gives -1.
int IndexAfterRemoval(int position, int index);

template <class Entry>
bool Move(std::vector<Entry>& catalogue, int index, int newIndex, std::string_view kind) {
    if (!CanMove(catalogue.size(), index, newIndex, kind))
        return false;
    Entry entry = std::move(catalogue[index]);
    catalogue.erase(catalogue.begin() + index);
    catalogue.insert(catalogue.begin() + newIndex, std::move(entry));
    return true;
}

template <class Entry>
bool Remove(std::vector<Entry>& catalogue, int index, std::string_view kind) {
    if (!CanRemove(catalogue.size(), index, kind))
        return false;
    catalogue.erase(catalogue.begin() + index);
    return true;
}

template <class Entry>
std::vector<std::string> Names(const std::vector<Entry>& catalogue, bool useNumbers) {
    std::vector<std::string> names;
    for (const Entry& entry : catalogue) {
        std::string name = useNumbers ? fmt::format("{0}. ", names.size()) : "";
        if constexpr (requires { entry->Name(); })
            name += entry->Name();
        else
            name += entry.Name();
        names.push_back(std::move(name));
    }
    return names;
}

} // namespace Trevant::CatalogueEditing
