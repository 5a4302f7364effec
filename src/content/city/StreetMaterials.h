#pragma once

#include "host/scene/Ref.h"

namespace host {
class Material;
}

namespace content {

/// The few materials that all streets share; vertex colours do the rest. They last as long as the world.
struct StreetMaterials {
    StreetMaterials();

    /// The world's one set, made on first use.
    static const StreetMaterials& OfWorld();

    // Their textures repeat, by coordinates in metres.
    host::Ref<host::Material> asphalt;
    host::Ref<host::Material> paving;
    host::Ref<host::Material> grass;

    host::Ref<host::Material> plain;
    host::Ref<host::Material> paint;     // lies in the plane of the ground
    host::Ref<host::Material> lamp;      // shines by itself
    host::Ref<host::Material> lightPool; // a soft disc that brightens what lies under it
};

} // namespace content
