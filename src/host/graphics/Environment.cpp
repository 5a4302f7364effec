/*
 * Keeps one set of surroundings for each world.
 */
#include "host/graphics/Environment.h"

#include "host/scene/WorldLocal.h"

namespace host {

Environment& Environment::Current() {
    static WorldLocal<Environment> environment;
    return *environment;
}

} // namespace host
