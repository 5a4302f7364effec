#pragma once

#include "host/graphics/Mesh.h"

#include <string>
#include <vector>

namespace content {

/// The shape of a traffic car, in metres. Its origin is on the ground, halfway between the bumpers.
struct TrafficCarShape {
    enum class Extra { None, TaxiSign, RoofRails, LoadBed, SidePanel };

    /// A stretch of the car's length, or of the cabin's side as shares of it.
    struct Span {
        float back;
        float front;
    };

    std::string name;
    float length;
    float width;
    float noseHeight;
    float beltHeight; // where the windows begin
    float roofHeight;
    Span axles;
    float wheelRadius;
    Span cabin; // at the belt
    Span roof;
    std::vector<Span> sideWindows;
    Extra extra = Extra::None;
};

/// Sub-mesh 0 is the bodywork and 1 the head and tail lamps, which are always lit. All of these meshes have their
/// colours in their vertices.
host::Ref<host::Mesh> TrafficCarBody(const TrafficCarShape& shape, const host::Color& paint);
/// With its axle along x, and a rim on either side.
host::Ref<host::Mesh> TrafficCarWheel(float radius);
host::Ref<host::Mesh> TrafficCarBrakeLamps(const TrafficCarShape& shape);
/// Those of one side: 1 is the right and -1 the left.
host::Ref<host::Mesh> TrafficCarIndicators(const TrafficCarShape& shape, float side);

inline constexpr float trafficTireWidth = 0.24f; // m

} // namespace content
