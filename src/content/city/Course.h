#pragma once

#include "host/math/Quaternion.h"

#include <vector>

namespace content {

/// A level line of straights and arcs, along which a road, a kerb or a hill is drawn. A plain value.
class Course {
public:
    struct Station {
        host::Quaternion Rotation() const { return host::Quaternion::Euler(0.0f, yaw, 0.0f); }
        /// A point so far to the right of the line, and above it.
        host::Vector3 Beside(float offset, float height = 0.0f) const {
            return position + Rotation() * host::Vector3{offset, height, 0.0f};
        }

        host::Vector3 position;
        float yaw = 0.0f;      // degrees
        float distance = 0.0f; // m from the start
    };

    explicit Course(host::Vector3 start = {}, float yaw = 0.0f) : stations{{start, yaw}} {}

    Course& Straight(float length, int segments = 1);
    /// To the right for a positive angle.
    Course& Turn(float radius, float degrees, int segments);

    Course Reversed() const;

    /// Where the segments meet, and both ends.
    const std::vector<Station>& Stations() const { return stations; }
    float Length() const { return stations.back().distance; }
    /// The station so far along; beyond an end, the course runs straight on.
    Station At(float distance) const;

private:
    void Step(float chord, float turn);

    std::vector<Station> stations;
};

} // namespace content
