#pragma once

#include <string>
#include <vector>

namespace content {

/// What the city of the current scene holds, in a form that two builds can compare: its tiles, buildings, models and
/// traffic cars, each with the name of its template and its place rounded to the millimetre. A model counts by a hash
/// of its vertices, also to the millimetre, since that is where the trees and the rest of a street's furniture are.
/// A seed must give the same lines with every compiler and on every processor. A snapshot, taken by `DigestCity`.
struct CityDigest {
    int tiles = 0;
    int buildings = 0;
    int models = 0;
    int trafficCars = 0;
    std::vector<std::string> lines; // one for each thing, in the order of the hierarchy

    /// Of all the lines, as 16 hexadecimal digits.
    std::string Hash() const;
    /// The counts and the hash, on one line.
    std::string Summary() const;
};

/// Empty when the scene has no generated city.
CityDigest DigestCity();

} // namespace content
