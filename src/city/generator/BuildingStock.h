#pragma once

#include "host/scene/Ref.h"

#include <span>
#include <string_view>
#include <vector>

namespace host {
class SceneObject;
}

namespace Carvik {

/// One array of building templates with its use counters, drawn from so that the least used come first. A view, which
/// lives for one lot.
class BuildingStock {
public:
    /// The draw from which a template that was used once, twice, three times or more often is accepted.
    struct Patience {
        int once;
        int twice;
        int thrice;
        int always;
    };

    static constexpr Patience usual{101, 151, 201, 251};
    static constexpr Patience choosy{126, 151, 201, 251};
    static constexpr Patience hasty{101, 151, 201, 201};

    /// A count that pushes a template out of use, and the mark of one that is unfit for a slope.
    static constexpr int retired = 100;

    /// Counters of another length, as before the first pass, are cut or padded.
    BuildingStock(std::string_view name, const std::vector<host::Ref<host::SceneObject>>& templates,
                  std::vector<int>& counters, Patience patience);

    /// The index of a template, of which there must be one. Successive calls share their count of draws.
    int Draw();
    void RestartDraws() { draws = 0; }

    enum class SkipLimit : bool { EachDraw, InAll };
    /// Makes `Draw` pass over the templates that have a mark, until it runs out of tries.
    void SkipMarked(std::span<const int> unfitMarks, SkipLimit limit);

    /// Warns of a template that has no width.
    void ReportUnmeasured(int index) const;

    const std::string_view name;
    const std::vector<host::Ref<host::SceneObject>>& templates;
    std::vector<int>& counters;

private:
    int DrawUnmarked();
    bool Accepts(int uses) const;

    Patience patience;
    int draws = 0;
    std::span<const int> marks;
    SkipLimit skipLimit = SkipLimit::InAll;
    int tries = 0; // draws, the skipped ones too
};

} // namespace Carvik
