#pragma once

#include "host/math/Color.h"
#include "host/scene/Component.h"
#include "host/scene/Roster.h"

namespace host {

enum class LightType { Spot, Directional, Point };

/// A source of light, which shines along its object's forward axis. The brightest directional one is the sun or the
/// moon, and only that casts shadows. At intensity 1 it is full daylight; a headlamp needs about 3.
class Light final : public Component, public Roster<Light> {
public:
    LightType Type() const { return type; }
    void SetType(LightType value) { type = value; }

    host::Color Color() const { return color; }
    void SetColor(const host::Color& value) { color = value; }

    float Intensity() const { return intensity; }
    void SetIntensity(float value) { intensity = Max(value, 0.0f); }

    float Range() const { return range; }
    void SetRange(float metres) { range = Max(metres, 0.0f); }

    float SpotAngle() const { return spotAngle; }
    void SetSpotAngle(float degrees) { spotAngle = Clamp(degrees, 1.0f, 179.0f); }

    float ShadowStrength() const { return shadowStrength; }
    void SetShadowStrength(float value) { shadowStrength = Clamp01(value); }

    void Describe(Fields& fields) override;

private:
    void OnEnable() override { JoinRoster(); }
    void OnDisable() override { LeaveRoster(); }

    LightType type = LightType::Point;
    host::Color color = host::Color::white;
    float intensity = 1.0f;
    float range = 10.0f;         // m, at which a point or spot light has faded out
    float spotAngle = 30.0f;     // degrees across the whole cone
    float shadowStrength = 1.0f; // the share of the light that a shadow takes; at 0 none are drawn
};

} // namespace host
