/*
 * Hands the parameter groups' stored values to the field visitor by name, without passing through
 * their clamping setters.
 */
#include "vehicle/physics/trailer/TrailerModules.h"

#include "host/assets/Fields.h"

namespace Trevant::Base {

void TrailerBehaviourModule::Describe(host::Fields& fields) {
    fields("curbWeight", curbWeight);
}

void FollowerModifierModule::Describe(host::Fields& fields) {
    fields("distance", distance);
    fields("height", height);
}

} // namespace Trevant::Base
