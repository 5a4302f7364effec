#pragma once

namespace Trevant::Utilities {

/// The size of an agent, and how finely the ground is divided to find where it can go. A plain value.
struct NavigationSettings {
    bool operator==(const NavigationSettings&) const = default;

    float agentRadius = 0; // m
    float agentSlope = 0;  // the steepest that it climbs, degrees
    float agentClimb = 0;  // the highest step that it takes, m
    float agentHeight = 0; // m
    float voxelSize = 0;   // m
    int tileSize = 0;      // voxels
};

} // namespace Trevant::Utilities
