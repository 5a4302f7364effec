/*
 * Works out an axle's brake torque from its design, with one formula for drums and another for the
 * other types. Each design setter limits its input, stores it and recalculates, so a torque set
 * directly lasts only until the next such call. Torque and heat threshold start at 0, which the
 * getters take as not yet derived.
 */
#include "vehicle/physics/modules/BrakeModule.h"

#include "utilities/Utility.h"

#include "host/assets/Fields.h"

namespace Trevant::Core {

namespace {

// Also tells a derived torque from one still at 0, since SetBrakeTorque() stores nothing smaller.
constexpr float leastTorque = 10;   // N·m
constexpr float drumDensity = 7250; // cast iron, the densest of the materials

float DensityOf(BrakeType type) {
    switch (type) {
    case BrakeType::DrilledSteel:
        return 4500;
    case BrakeType::SlottedSteel:
        return 3500;
    case BrakeType::CarbonCeramic:
        return 1900;
    case BrakeType::Drum:
        return drumDensity;
    default:
        return 5000;
    }
}

float DrumTorque(float diameter, float friction, float pressure) {
    // The shoes span 120 degrees.
    constexpr float cosShoeAngle = -0.50000006f;
    constexpr float sinShoeAngle = 0.8660254f;
    constexpr float liningFactor = 1.4961948f;
    // The negative cosine narrows the shoe to about an eighth of the diameter: 0.2 m gives 0.025
    // m. With friction 0.9 and 70 bar the torque is then about 544 N·m.
    const float shoeWidth = diameter / 3 + 2.5f * diameter / 6 * cosShoeAngle;
    return shoeWidth * friction * pressure * 2 * Utility::Square(diameter / 2) * liningFactor * 10000 / sinShoeAngle;
}

} // namespace

void BrakeModule::SetType(BrakeType value) {
    type = value;
    density = DensityOf(value);
    // The denser the material, the lower the threshold: carbon ceramic at 1900 gets about 0.74.
    brakeHeatThreshold = Utility::Clamp01(1 - density / drumDensity);
    RecalculateBrakeTorque();
}

void BrakeModule::SetDiameter(float metres) {
    diameter = Utility::Max(metres, 0.01f);
    RecalculateBrakeTorque();
}

void BrakeModule::SetPistons(int count) {
    // The count is a factor of the disc torque, so 0 would cancel the rest of the design.
    pistons = host::Max(count, 1);
    RecalculateBrakeTorque();
}

void BrakeModule::SetPads(int count) {
    pads = host::Max(count, 1);
    RecalculateBrakeTorque();
}

void BrakeModule::SetPressure(float value) {
    pressure = Utility::Max(value, 1.0f);
    RecalculateBrakeTorque();
}

void BrakeModule::SetFriction(float value) {
    friction = Utility::Max(value, 0.01f);
    RecalculateBrakeTorque();
}

float BrakeModule::BrakeTorque() {
    if (brakeTorque < leastTorque)
        RecalculateBrakeTorque();
    return brakeTorque;
}

void BrakeModule::SetBrakeTorque(float torque) {
    brakeTorque = Utility::Max(torque, leastTorque);
}

void BrakeModule::RecalculateBrakeTorque() {
    // The default design gives 70 * 0.2 * 0.9 * pi * 2 * 2 * 10, about 1583 N·m. Pads and pistons
    // don't enter the drum formula.
    SetBrakeTorque(type == BrakeType::Drum ? DrumTorque(diameter, friction, pressure)
                                           : pressure * diameter * friction * host::pi * pads * pistons * 10);
}

float BrakeModule::BrakeHeatThreshold() {
    // The default density of 5000 gives 0.5 here.
    if (brakeHeatThreshold == 0)
        brakeHeatThreshold = 1 - density * 0.0001f;
    return brakeHeatThreshold;
}

void BrakeModule::Describe(host::Fields& fields) {
    fields("type", type);
    fields("density", density);
    fields("diameter", diameter);
    fields("pistons", pistons);
    fields("pads", pads);
    fields("pressure", pressure);
    fields("friction", friction);
    fields("brakeTorque", brakeTorque);
    fields("brakeHeatThreshold", brakeHeatThreshold);
}

} // namespace Trevant::Core
