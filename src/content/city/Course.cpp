/*
 * Grows a course one station at a time: straights and turns both go through `Step`, which starts
 * from the last station, so the order of calls is the order along the road. Distances rise through
 * the list, as the search in `At` needs. Yaw is not wrapped at 360, so blending two neighbours
 * follows the turn between them.
 */
#include "content/city/Course.h"

#include <algorithm>

namespace content {

using namespace host;

Course& Course::Straight(float length, int segments) {
    for (int segment = 0; segment < segments; ++segment)
        Step(length / static_cast<float>(segments), 0.0f);
    return *this;
}

Course& Course::Turn(float radius, float degrees, int segments) {
    const float turn = degrees / static_cast<float>(segments);
    // The chord puts each station on the arc, so `Length` falls slightly short of it: radius 10
    // and 90 degrees in 6 segments give 15.66 m, not 15.71.
    const float chord = 2.0f * radius * std::sin(std::abs(turn) * degreesToRadians / 2);
    for (int segment = 0; segment < segments; ++segment)
        Step(chord, turn);
    return *this;
}

Course Course::Reversed() const {
    Course reversed = *this;
    std::ranges::reverse(reversed.stations);
    for (Station& station : reversed.stations) {
        station.yaw += 180.0f;
        // `Length` reads the unchanged original, so its last station gets 0 and distances rise
        // again.
        station.distance = Length() - station.distance;
    }
    return reversed;
}

Course::Station Course::At(float distance) const {
    const auto next = std::ranges::upper_bound(stations, distance, {}, &Station::distance);
    if (next == stations.begin() || next == stations.end()) {
        const Station& end = next == stations.begin() ? stations.front() : stations.back();
        return {end.position + end.Rotation() * Vector3::forward * (distance - end.distance), end.yaw, distance};
    }
    const Station& previous = *(next - 1);
    const float share = InverseLerp(previous.distance, next->distance, distance);
    return {Lerp(previous.position, next->position, share), Lerp(previous.yaw, next->yaw, share), distance};
}

void Course::Step(float chord, float turn) {
    const Station last = stations.back();
    // A chord points halfway between the headings at its two ends.
    const Vector3 direction = Quaternion::Euler(0.0f, last.yaw + turn / 2, 0.0f) * Vector3::forward;
    stations.push_back({last.position + direction * chord, last.yaw + turn, last.distance + chord});
}

} // namespace content
