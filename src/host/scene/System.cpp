#include "host/scene/System.h"

#include "host/system/Console.h"

#include <algorithm>
#include <vector>

namespace host {

namespace {

std::vector<System*> systems;

} // namespace

System::System(Rank rank) : rank(rank) {
    systems.insert(std::ranges::upper_bound(systems, rank, {}, &System::rank), this);
}

System::~System() {
    std::erase(systems, this);
}

void System::RunStage(void (System::*stage)()) {
    for (std::size_t i = 0; i < systems.size(); ++i) {
        System* const system = systems[i];
        try {
            (system->*stage)();
        } catch (...) {
            Console::Exception({});
        }
        // The scripts that it called may have brought a new system to life, ahead of it.
        while (i < systems.size() && systems[i] != system)
            ++i;
    }
}

} // namespace host
