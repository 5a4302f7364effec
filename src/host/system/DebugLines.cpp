/*
 * Add appends to a list that BeginFrame empties, and All returns a view into it, so a span from
 * All must not be used after the next Add, which can reallocate.
 */
#include "host/system/DebugLines.h"

#include "host/scene/System.h"
#include "host/scene/WorldLocal.h"

#include <vector>

namespace host {

namespace {

struct LineList final : System {
    LineList() : System(Rank::Devices) {}
    void BeginFrame() override { lines.clear(); }

    std::vector<DebugLines::Line> lines;
};

WorldLocal<LineList> list;

} // namespace

void DebugLines::Add(Vector3 from, Vector3 to, Color color) {
    list->lines.push_back({from, to, color});
}

std::span<const DebugLines::Line> DebugLines::All() {
    return list->lines;
}

} // namespace host
