/*
 * Ties the tuning structs to the named fields of a resource file and loads a vehicle's tuning by
 * name. Each Describe hands its members to the field visitor under fixed keys, which are the file
 * format: a renamed key no longer matches the files that use it. The vehicle's own Describe names
 * the nested structs and modules, and OnFieldsLoaded then checks the values and settles the
 * display name.
 */
#include "content/vehicles/VehicleTuning.h"

#include "content/vehicles/TuningChecks.h"

#include "vehicle/physics/chassis/VehicleChassis.h"

#include "host/assets/Fields.h"

#include <fmt/format.h>

namespace content {

void BodyTuning::Describe(host::Fields& fields) {
    fields("style", style);
    fields("length", length);
    fields("width", width);
    fields("height", height);
    fields("groundClearance", groundClearance);
    fields("color", color);
}

void AxleTuning::Describe(host::Fields& fields) {
    fields("position", position);
    fields("track", track);
    fields("steers", steers);
    fields("drives", drives);
    fields("wheelRadius", wheelRadius);
    fields("tireWidth", tireWidth);
    fields("rimDiameter", rimDiameter);
    fields("wheelMass", wheelMass);
    fields("tireCompound", tireCompound);
}

void WingTuning::Describe(host::Fields& fields) {
    fields("mount", mount);
    fields("span", span);
    fields("aerodynamics", aerodynamics);
}

void HitchTuning::Describe(host::Fields& fields) {
    fields("linkPoint", linkPoint);
    fields("linkRadius", linkRadius);
}

void TrailerTuning::Describe(host::Fields& fields) {
    fields("behaviour", behaviour);
    fields("joint", joint);
    fields("followerModifier", followerModifier);
    fields("brakes", brakes);
    fields("standsPosition", standsPosition);
    fields("standsLift", standsLift);
    fields("standsLiftTime", standsLiftTime);
}

host::Ref<VehicleTuning> VehicleTuning::Load(std::string_view name) {
    const std::string path = fmt::format("Vehicles/{}", name);
    const auto tuning = host::Resources::Load<VehicleTuning>(path);
    // The null is reported here but still returned, and SpawnVehicle turns it into no vehicle.
    if (!tuning)
        host::Resources::ReportMissing(path, name);
    return tuning;
}

void VehicleTuning::Describe(host::Fields& fields) {
    // The key differs from the member: a file says "name" for what becomes the display name.
    fields("name", displayName);
    fields("body", body);
    fields("axles", axles);
    fields("wing", wing);
    fields("hitch", hitch);
    fields("trailer", trailer);
    fields("enginePosition", enginePosition);
    fields("behaviour", behaviour);
    fields("transmission", transmission);
    fields("steering", steering);
    fields("frontSuspension", frontSuspension);
    fields("rearSuspension", rearSuspension);
    fields("stability", stability);
}

void VehicleTuning::OnFieldsLoaded() {
    // The check runs before the default below, so it sees the name as the file gave it, even when
    // empty.
    CheckTuning(*this);
    if (displayName.empty())
        displayName = Name();
}

} // namespace content
