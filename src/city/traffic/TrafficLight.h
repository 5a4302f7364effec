#pragma once

#include "host/scene/Script.h"

#include <string_view>

namespace Carvik {

/// One signal head, with the colliders that hold back what it stops. Part of a crossing; all six objects are required.
class TrafficLight final : public host::Script {
public:
    static constexpr std::string_view stopName = "Stop"; // of `StopCollider`, by which cars know it

    host::Ref<host::SceneObject> Green;
    host::Ref<host::SceneObject> Yellow;
    host::Ref<host::SceneObject> Red;
    host::Ref<host::SceneObject> Pedestrians;
    host::Ref<host::SceneObject> StopCollider; // across the lane
    host::Ref<host::SceneObject> StopPedestrianCollider;

    /// "1" is red, "2" yellow, "3" green and "4" the pedestrians' phase. Only green lets cars through.
    void SetStatus(std::string_view status);

    void Describe(host::Fields& fields) override;
};

} // namespace Carvik
