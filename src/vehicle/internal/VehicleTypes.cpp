/*
 * Fills the reflection table with this library's classes, each tied to its direct base. Queries
 * follow those ties at the time of asking, so the order of the lines does not matter, and a second
 * call adds nothing. Register needs complete types for its checks, which is why the class headers
 * are included rather than the names merely declared.
 */
#include "vehicle/internal/ToolkitReflection.h"

#include "vehicle/ai/VehicleAIBehaviour.h"
#include "vehicle/ai/VehicleAILayer.h"
#include "vehicle/ai/VehicleAIPath.h"
#include "vehicle/ai/VehicleAIPathFollower.h"
#include "vehicle/audio/VehicleAudioSource.h"
#include "vehicle/camera/VehicleCamera.h"
#include "vehicle/camera/VehicleFollower.h"
#include "vehicle/camera/VehicleFollowerPivot.h"
#include "vehicle/catalogue/VehicleCharger.h"
#include "vehicle/catalogue/VehicleEngine.h"
#include "vehicle/catalogue/VehicleTireCompound.h"
#include "vehicle/cockpit/VehicleDriver.h"
#include "vehicle/cockpit/VehicleIKPivot.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/core/VehicleManager.h"
#include "vehicle/effects/VehicleExhaust.h"
#include "vehicle/effects/VehicleWheelMark.h"
#include "vehicle/effects/VehicleWheelSpin.h"
#include "vehicle/hud/VehicleUIController.h"
#include "vehicle/lights/VehicleLight.h"
#include "vehicle/lights/VehicleLightSource.h"
#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/chassis/VehicleChassis.h"
#include "vehicle/physics/drivetrain/VehicleDifferential.h"
#include "vehicle/physics/trailer/VehicleTrailer.h"
#include "vehicle/physics/trailer/VehicleTrailerLink.h"
#include "vehicle/physics/wheel/VehicleGroundMapper.h"
#include "vehicle/physics/wheel/VehicleWheel.h"

namespace Trevant::Utilities::Internal {

// The base given must be the direct one. The compiler rejects a class that is no base at all, but
// accepts a more distant one: with ToolkitBehaviour as its base, VehicleTrailer would vanish from
// the subclasses of Core::Vehicle.
void RegisterVehicleTypes() {
    using VehicleExtension = ToolkitBehaviourExtension<Core::Vehicle>;

    // host::Script is not listed here and need not be, since a climb compares each base before
    // looking it up.
    ToolkitReflection::Register<ToolkitBehaviour, host::Script>();
    ToolkitReflection::Register<VehicleManager, ToolkitBehaviour>();
    ToolkitReflection::Register<Core::Vehicle, ToolkitBehaviour>();
    ToolkitReflection::Register<Base::VehicleTrailer, Core::Vehicle>();
    ToolkitReflection::Register<Core::VehicleChassis, ToolkitBehaviour>();
    ToolkitReflection::Register<Core::VehicleFollower, ToolkitBehaviour>();
    ToolkitReflection::Register<Base::VehicleFollowerPivot, ToolkitBehaviour>();
    ToolkitReflection::Register<UI::VehicleUIController, ToolkitBehaviour>();
    ToolkitReflection::Register<Core::VehicleGroundMapper, ToolkitBehaviour>();
    ToolkitReflection::Register<VehicleAudioSource, ToolkitBehaviour>();
    ToolkitReflection::Register<Base::VehicleLightSource, ToolkitBehaviour>();
    ToolkitReflection::Register<IK::VehicleDriver, ToolkitBehaviour>();
    ToolkitReflection::Register<Core::VehicleWheel, ToolkitBehaviour>();
    ToolkitReflection::Register<VFX::VehicleWheelMark, ToolkitBehaviour>();
    ToolkitReflection::Register<VFX::VehicleWheelSpin, ToolkitBehaviour>();

    // Each instantiation of the template is a type of its own, so this one needs its own entry.
    // Without it, the classes below would still be found under VehicleExtension, but the climb
    // would stop there and miss ToolkitBehaviour.
    ToolkitReflection::Register<VehicleExtension, ToolkitBehaviour>();
    ToolkitReflection::Register<AI::VehicleAIBehaviour, VehicleExtension>();
    ToolkitReflection::Register<IK::VehicleIKPivot, VehicleExtension>();
    ToolkitReflection::Register<Base::VehicleTrailerLink, VehicleExtension>();

    // A query for the zones finds the classes derived from this one but not the class itself, as a
    // class never counts as its own subclass. The container is no zone and hangs directly under
    // ToolkitBehaviour.
    ToolkitReflection::Register<Base::VehicleZone, ToolkitBehaviour>();
    ToolkitReflection::Register<AI::VehicleAIZone, Base::VehicleZone>();
    ToolkitReflection::Register<Base::VehicleAudioZone, Base::VehicleZone>();
    ToolkitReflection::Register<Base::VehicleDamageZone, Base::VehicleZone>();
    ToolkitReflection::Register<Base::VehicleWeatherZone, Base::VehicleZone>();
    ToolkitReflection::Register<Base::VehicleZonesContainer, ToolkitBehaviour>();
    ToolkitReflection::Register<AI::VehicleAIPath, Base::VehicleZonesContainer>();
    // Found under VehicleAIBehaviour, VehicleExtension, ToolkitBehaviour and host::Script, through
    // the entries above.
    ToolkitReflection::Register<AI::VehicleAIPathFollower, AI::VehicleAIBehaviour>();

    ToolkitReflection::Register<AI::VehicleAILayer, ToolkitComponent>();
    ToolkitReflection::Register<Base::VehicleCharger, ToolkitComponent>();
    ToolkitReflection::Register<Base::VehicleEngine, ToolkitComponent>();
    ToolkitReflection::Register<Base::VehicleExhaust, ToolkitComponent>();
    ToolkitReflection::Register<Base::VehicleLight, ToolkitComponent>();
    ToolkitReflection::Register<Base::VehicleTireCompound, ToolkitComponent>();
    ToolkitReflection::Register<Core::VehicleCamera, ToolkitComponent>();
    ToolkitReflection::Register<UI::MobileInputPreset, ToolkitComponent>();
    ToolkitReflection::Register<UI::SpeedMeter, ToolkitComponent>();
    // An entry is needed even for a class that is abstract: queries leave it out of their results,
    // but still climb through it, here from the differential to ToolkitComponent.
    ToolkitReflection::Register<Core::VehicleDrivetrainComponent, ToolkitComponent>();
    ToolkitReflection::Register<Core::VehicleDifferential, Core::VehicleDrivetrainComponent>();

    ToolkitReflection::Register<ToolkitScriptableObject, host::DataAsset>();
    // Two steps lead from the settings to host::DataAsset, so they are found under both bases.
    ToolkitReflection::Register<ToolkitSettings, ToolkitScriptableObject>();
}

} // namespace Trevant::Utilities::Internal
