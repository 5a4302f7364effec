#pragma once

#include "content/city/Course.h"
#include "host/scene/SceneObject.h"

namespace content {

struct StreetMaterials;

enum class StreetStyle {
    Shopping, // paved all over, with benches and a few small trees
    BusRoute, // likewise, with a shelter on either side
    Avenue,   // trees in beds of grass
};

// Each returns a new template. None has lanes, which reach beyond a street into its crossings.

host::Ref<host::SceneObject> MakeStreet(const Course& course, StreetStyle style, const StreetMaterials& materials);
/// The road alone, between gravel shoulders; the verges are the countryside's.
host::Ref<host::SceneObject> MakeCountryRoad(const Course& course, const StreetMaterials& materials);

inline constexpr float shoulderEdge = 6.5f; // m from the centre line of a country road

/// A two-way lane set with waypoints so far along a course.
void AddLanes(host::SceneObject& parent, const Course& course, const std::vector<float>& distances);

} // namespace content
