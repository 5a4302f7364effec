#include "content/vehicles/bodies/SharedParts.h"

#include "content/vehicles/VehicleTuning.h"

#include "host/assets/Json.h"
#include "host/scene/WorldLocal.h"

#include <unordered_map>

namespace content {

namespace {

/// The parts of each tuning, by its whole stored form: two tunings of one name may differ in any field.
using Kits = std::unordered_map<std::string, std::vector<PartModel>>;

host::WorldLocal<Kits> kits;
SharedParts* building = nullptr;

std::vector<PartModel>& KitOf(const VehicleTuning& tuning) {
    // Writing the fields only reads them, though describing them takes a tuning that could be written.
    return (*kits)[host::WriteJson(const_cast<VehicleTuning&>(tuning))];
}

} // namespace

SharedParts::SharedParts(const VehicleTuning& tuning) : parts(KitOf(tuning)), outer(std::exchange(building, this)) {}

SharedParts::~SharedParts() {
    building = outer;
}

PartModel SharedParts::Next(const std::function<PartModel()>& make) {
    if (!building)
        return make();
    std::vector<PartModel>& parts = building->parts;
    const std::size_t index = building->next++;
    if (index == parts.size())
        parts.push_back(make());
    return parts[index];
}

} // namespace content
