#pragma once

#include "host/assets/Enum.h"

namespace Trevant::Core {

/// Which axles drive, or which steer.
enum class Train { None, FWD, RWD, AWD };

enum class VehicleType { Car, HeavyTruck };
HOST_ENUM(VehicleType, Car, HeavyTruck)

enum class CarClass { AmericanMuscle, Elite, F1, Road, Super, Electric };
HOST_ENUM(CarClass, AmericanMuscle, Elite, F1, Road, Super, Electric)

enum class HeavyTruckClass { Road, Sport, Electric };
HOST_ENUM(HeavyTruckClass, Road, Sport, Electric)

enum class Aspiration { Natural, Turbocharger, Supercharger, Mix };
HOST_ENUM(Aspiration, Natural, Turbocharger, Supercharger, Mix)

enum class BrakeType { Steel, DrilledSteel, SlottedSteel, CarbonCeramic, Drum };
HOST_ENUM(BrakeType, Steel, DrilledSteel, SlottedSteel, CarbonCeramic, Drum)

/// How the clutch behaves at low speed. Who changes gear is the settings' transmission type.
enum class GearboxType { Manual, Automatic };
HOST_ENUM(GearboxType, Manual, Automatic)

} // namespace Trevant::Core
