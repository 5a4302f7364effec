/*
 * Decides whether a catalogue may be edited and works out where entries end up afterwards. The
 * Move and Remove templates ask CanMove and CanRemove before they touch the vector, and a refusal
 * is logged here. The two index functions only calculate, without checking ranges, so that a
 * position kept elsewhere can follow its entry.
 */
#include "vehicle/core/settings/CatalogueEditing.h"

#include "vehicle/internal/ToolkitDebug.h"

namespace Trevant::CatalogueEditing {

namespace {

bool InRange(int index, std::size_t count) {
    return index >= 0 && static_cast<std::size_t>(index) < count;
}

} // namespace

void ReportEmpty(std::string_view action, std::string_view kind) {
    ToolkitDebug::Error(fmt::format("Couldn't {} the requested {}, the controller is currently facing some internal "
                                    "problems that need to be fixed!",
                                    action, kind));
}

// The new index must also be below the count. The largest one, count - 1, puts the entry last,
// because Move erases it before inserting it again.
bool CanMove(std::size_t count, int index, int newIndex, std::string_view kind) {
    if (InRange(index, count) && InRange(newIndex, count))
        return true;
    ToolkitDebug::Error(fmt::format(
        "Couldn't move the requested {} to its new position, seems like one of the indexes is out of range!", kind));
    return false;
}

bool CanRemoveAt(std::size_t count, int index, std::string_view kind) {
    if (InRange(index, count))
        return true;
    ToolkitDebug::Error(
        fmt::format("Couldn't remove the requested {}, it seems like the index is out of range!", kind));
    return false;
}

bool CanRemove(std::size_t count, int index, std::string_view kind) {
    if (count == 0) {
        ReportEmpty("remove", kind);
        return false;
    }
    // The index is checked before the rule about the last entry, so a bad index on a list of one
    // is reported as out of range.
    if (!CanRemoveAt(count, index, kind))
        return false;
    if (count == 1) {
        ToolkitDebug::Warning(fmt::format(
            "Cannot remove more {}s from the list, that will cause internal problems to the controller!", kind));
        return false;
    }
    return true;
}

// Follows the same two steps as Move, a removal and then an insertion. For a move from 1 to 3, the
// entry at 2 drops to 1 and stays there, while the one at 4 drops to 3 and is pushed back to 4.
int IndexAfterMove(int position, int index, int newIndex) {
    if (position == index)
        return newIndex;
    const int withoutEntry = IndexAfterRemoval(position, index);
    return withoutEntry >= newIndex ? withoutEntry + 1 : withoutEntry;
}

int IndexAfterRemoval(int position, int index) {
    if (position == index)
        return -1;
    return position > index ? position - 1 : position;
}

} // namespace Trevant::CatalogueEditing
