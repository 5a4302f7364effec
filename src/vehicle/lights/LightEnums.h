#pragma once

#include "host/assets/Enum.h"

namespace Trevant::Base {

enum class LightType { Headlight, InteriorLight, SideSignalLight, RearLight };
HOST_ENUM(LightType, Headlight, InteriorLight, SideSignalLight, RearLight)

enum class LightSide { Left, Right };
HOST_ENUM(LightSide, Left, Right)

enum class LightPosition {
    Static,
    Dynamic, // in a pop-up housing
};
HOST_ENUM(LightPosition, Static, Dynamic)

enum class LightInterpolation { Linear, Logarithmic };
HOST_ENUM(LightInterpolation, Linear, Logarithmic)

enum class LightTechnology {
    Lamp, // fades
    LED,  // switches at once
};
HOST_ENUM(LightTechnology, Lamp, LED)

enum class LightEmissionType {
    None,
    Color,             // a material glows
    SwitchGameObjects, // one model while it is dark, another while it is lit
};
HOST_ENUM(LightEmissionType, None, Color, SwitchGameObjects)

enum class HeadlightBehaviour { DaytimeRunning, Fog, HighBeam, Indicator, LicensePlate, LowBeam };
enum class RearLightBehaviour { Brake, DaytimeRunning, Fog, Indicator, LicensePlate, Reverse, Tail };

} // namespace Trevant::Base
