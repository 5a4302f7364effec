#pragma once

#include "host/graphics/Material.h"
#include "host/graphics/Mesh.h"

#include <functional>

namespace content {

class VehicleTuning;

/// What one part of a vehicle's model shows.
struct PartModel {
    host::Ref<host::Mesh> mesh;
    std::vector<host::Ref<host::Material>> materials;
};

/// While one lives, the vehicle being built shows the meshes and materials of the vehicles built before it from the
/// same tuning in this world: the first of them makes them, and the later ones take them part for part, in the order in
/// which they are built, which the tuning alone decides. No part's mesh is written later on, and a script that changes
/// a part's material copies it first, so a vehicle cannot tell that it shares them.
class SharedParts {
public:
    explicit SharedParts(const VehicleTuning& tuning);
    ~SharedParts();
    SharedParts(const SharedParts&) = delete;
    SharedParts& operator=(const SharedParts&) = delete;

    /// The next part, which `make` makes when no vehicle of this tuning has had it yet, or when none is being built.
    static PartModel Next(const std::function<PartModel()>& make);

private:
    std::vector<PartModel>& parts;
    std::size_t next = 0;
    SharedParts* outer;
};

} // namespace content
