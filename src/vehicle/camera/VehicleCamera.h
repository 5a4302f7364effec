#pragma once

#include "vehicle/core/ToolkitComponent.h"

#include "utilities/Interval.h"
#include "utilities/MultiAxisIntervals.h"

#include "host/assets/Enum.h"
#include "host/input/Mouse.h"
#include "host/math/IntVectors.h"
#include "host/math/Scalar.h"

#include <memory>
#include <string>
#include <string_view>

namespace Trevant::Core {

/// One entry of the settings' camera catalogue: a way of looking at the player's vehicle. A follower preset is a chase
/// camera; a pivot preset sits on a `VehicleFollowerPivot` of the vehicle. Each kind has its own mask of features.
class VehicleCamera final : public ToolkitComponent {
public:
    enum class CameraType { Follower, Pivot };
    /// A view from inside the cabin muffles the sound.
    enum class PivotPositionType { Outside, Inside };
    enum class ShakingType { Normal, Intense };
    enum class ImpactAxis { None = 0, VerticalY = 1, HorizontalX = 2 };

    enum class FollowerFeature {
        None = 0,
        VerticalOrbit = 1,
        HorizontalOrbit = 2,
        SpeedPulse = 4,
        GearPulse = 8,
        SidewaysSlipPulse = 16,
        SteeringTilt = 32,
        NOSFieldOfView = 64,
        SpeedShaking = 128,
        OffRoadShaking = 256,
        NOSShaking = 512,
        SidewaysSlipShaking = 1024,
        ForwardSlipShaking = 2048,
        BrakeSlipShaking = 4096,
        Showcase = 8192,
        StuntsShowcase = 16384,
        ObstaclesDetection = 32768,
    };

    enum class PivotFeature {
        None = 0,
        VerticalOrbit = 1,
        HorizontalOrbit = 2,
        SpeedFieldOfView = 4,
        SteeringSidePulse = 8,
        SteeringTilt = 16,
        NOSFieldOfView = 32,
        SpeedShaking = 64,
        OffRoadShaking = 128,
        NOSShaking = 256,
        ObstaclesDetection = 512,
    };

    /// An unnamed preset, to be loaded into. Does not touch the catalogue.
    VehicleCamera() = default;
    explicit VehicleCamera(std::string_view name);

    /// A duplicate under the next free numbered name. The look point, the pivot position, the inversions and the
    /// mouse button go back to their defaults.
    static std::shared_ptr<VehicleCamera> CopyOf(const VehicleCamera& source);

    const std::string& Name() const { return name; }
    void SetName(std::string_view value);
    CameraType Type() const { return type; }
    void SetType(CameraType value) { type = value; }

    // A value that belongs to the other kind of preset reads as neutral, and ignores writes.
    PivotPositionType PivotPosition() const { return IsPivot() ? pivotPosition : PivotPositionType::Outside; }
    void SetPivotPosition(PivotPositionType value);
    host::Vector3Int PivotPoint() const { return IsPivot() ? host::Vector3Int{} : pivotPoint; }
    void SetPivotPoint(const host::Vector3Int& value);
    ImpactAxis ImpactAxes() const { return IsPivot() ? ImpactAxis::None : impactAxes; }
    void SetImpactAxes(ImpactAxis value);
    ImpactAxis ImpactAxesMask() const { return ImpactAxes(); }
    void SetImpactAxesMask(ImpactAxis value) { SetImpactAxes(value); }

    float OrbitSkipAngle() const { return orbitSkipAngle; }
    void SetOrbitSkipAngle(float value);
    float OrbitTimeout() const { return orbitTimeout; }
    void SetOrbitTimeout(float value);
    const Utility::Interval& FieldOfViewInterval() const { return fieldOfViewInterval; }
    void SetFieldOfViewInterval(const Utility::Interval& value);
    const Utility::Interval& ShakeSpeedInterval() const { return shakeSpeedInterval; }
    void SetShakeSpeedInterval(const Utility::Interval& value);
    float TiltAngle() const { return tiltAngle; }
    void SetTiltAngle(float value);

    bool HasFollowerFeature(FollowerFeature mask) const;
    bool HasPivotFeature(PivotFeature mask) const;
    /// Tests the stored mask, whatever the preset's kind.
    bool HasImpactAxis(ImpactAxis mask) const;

    void Describe(host::Fields& fields);

    int featuresMask = 0; // stored only
    FollowerFeature followerFeatures = FollowerFeature::None;
    PivotFeature pivotFeatures = PivotFeature::None;
    ShakingType impactShaking = ShakingType::Normal;
    Utility::Interval2 orbitInterval{-host::infinity, host::infinity, -90, 90}; // degrees of yaw and of pitch
    bool invertXOrbit = false;
    bool invertYOrbit = true;
    bool orbitUsingMouseButton = true; // the mouse orbits only while its button is held
    host::MouseButton orbitMouseButton = host::MouseButton::Right;
    bool skipDistantOrbit = false; // a view key that asks for a wide turn gets it at once
    bool invertTiltAngle = false;

private:
    bool IsPivot() const { return type == CameraType::Pivot; }

    CameraType type = CameraType::Follower;
    PivotPositionType pivotPosition = PivotPositionType::Outside;
    std::string name;
    ImpactAxis impactAxes{-1};   // which hits shake a follower
    host::Vector3Int pivotPoint; // where a follower looks: -1, 0 or 1 times the vehicle's half size
    float orbitSkipAngle = 150;  // degrees from which a turn counts as wide
    float orbitTimeout = 10;     // s without orbiting before the view swings back
    Utility::Interval fieldOfViewInterval{50, 60, true, true};   // degrees, at rest and with speed or nitrous
    Utility::Interval shakeSpeedInterval{150, 300, false, true}; // km/h over which the speed shake grows
    float tiltAngle = 10;                                        // degrees of roll at most
};

HOST_ENUM(VehicleCamera::CameraType, Follower, Pivot)
HOST_ENUM(VehicleCamera::PivotPositionType, Outside, Inside)
HOST_ENUM(VehicleCamera::ShakingType, Normal, Intense)
HOST_FLAGS(VehicleCamera::ImpactAxis)
HOST_FLAGS(VehicleCamera::FollowerFeature)
HOST_FLAGS(VehicleCamera::PivotFeature)

} // namespace Trevant::Core
