#pragma once

#include "utilities/Namespaces.h"

#include "host/math/Glm.h"
#include "host/scene/Ref.h"

namespace host {
class Transform;
}

namespace Utilities::Utility {

/// One moment of a transform, for jobs to read. A plain value. That of a missing transform is all zero, its rotations
/// and matrices too.
struct TransformAccess {
    TransformAccess() = default;
    TransformAccess(host::Ref<host::Transform> transform);

    bool isCreated = false; // taken from a transform that existed
    int childCount = 0;
    glm::vec3 eulerAngles{0.0f}; // degrees
    glm::vec3 forward{0.0f};
    bool hasChanged = false;          // nothing clears it, so it is set from the transform's first pose on
    int hierarchyCapacity = 0;        // the host reserves no room ahead, so this equals the count
    int hierarchyCount = 0;           // transforms from the root down
    glm::vec3 localEulerAngles{0.0f}; // degrees
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{0.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{0.0f};
    glm::mat4 localToWorldMatrix{0.0f};
    glm::vec3 lossyScale{0.0f}; // in the world
    glm::vec3 position{0.0f};
    glm::vec3 right{0.0f};
    glm::quat rotation{0.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 up{0.0f};
    glm::mat4 worldToLocalMatrix{0.0f};
};

} // namespace Utilities::Utility
