#pragma once

#include "host/assets/Enum.h"

namespace Trevant::Core {

/// The value doubles as a sign.
enum class WheelSide { Left = -1, Middle = 0, Right = 1 };
HOST_ENUM(WheelSide, Left, Middle, Right)

/// The axle that a wheel belongs to.
enum class WheelDriveTrain { Front = 1, Rear = -1 };
HOST_ENUM(WheelDriveTrain, Front, Rear)

enum class WheelEditorFoldout { None, Components, Dimensions };
HOST_ENUM(WheelEditorFoldout, None, Components, Dimensions)

} // namespace Trevant::Core
