/*
 * Applies scalar helpers component by component to vectors and colours. Averages of vectors go
 * through Mean, once per component, and the integer ones round its result. Products and quotients
 * of a whole list go through Fold, which reuses the two-vector forms. Rotations are averaged
 * separately, by a running interpolation.
 */
#include "utilities/Vectors.h"

#include <numeric>

namespace Utilities::Utility {

using host::Quaternion;
using host::Vector2;
using host::Vector2Int;
using host::Vector3;
using host::Vector3Int;

namespace {

template <class Vector, class Number>
float Mean(std::span<const Vector> vectors, Number Vector::*component) {
    // A double keeps an integer sum from overflowing: two components of 2,000,000,000 add up to
    // more than a 32-bit int holds.
    double sum = 0.0;
    for (const Vector& vector : vectors)
        sum += vector.*component;
    return vectors.empty() ? 0.0f : static_cast<float>(sum / vectors.size());
}

// The first vector is the seed and later ones are applied from left to right, which matters to
// division: 8, 2 and 2 give 8 / 2 / 2 = 2.
template <class Combine>
Vector3 Fold(std::span<const Vector3> vectors, Combine combine) {
    return vectors.empty() ? Vector3::zero
                           : std::accumulate(vectors.begin() + 1, vectors.end(), vectors.front(), combine);
}

float Bound(float number, float bound, bool isFloor) {
    return isFloor ? Max(number, bound) : Min(number, bound);
}

} // namespace

host::Color MoveTowards(const host::Color& a, const host::Color& b, float maxDelta) {
    return MoveTowards(a, b, host::Color{maxDelta, maxDelta, maxDelta, maxDelta});
}

host::Color MoveTowards(const host::Color& a, const host::Color& b, const host::Color& maxDelta) {
    return {host::MoveTowards(a.r, b.r, maxDelta.r), host::MoveTowards(a.g, b.g, maxDelta.g),
            host::MoveTowards(a.b, b.b, maxDelta.b), host::MoveTowards(a.a, b.a, maxDelta.a)};
}

Vector3 Average(std::span<const Vector3> vectors) {
    return {Mean(vectors, &Vector3::x), Mean(vectors, &Vector3::y), Mean(vectors, &Vector3::z)};
}

Vector2 Average(std::span<const Vector2> vectors) {
    return {Mean(vectors, &Vector2::x), Mean(vectors, &Vector2::y)};
}

Vector3Int Average(std::span<const Vector3Int> vectors) {
    // Rounds rather than truncates: 1, 2 and 2 have the mean 1.67 and give 2.
    return RoundToInt(
        Vector3{Mean(vectors, &Vector3Int::x), Mean(vectors, &Vector3Int::y), Mean(vectors, &Vector3Int::z)});
}

Vector2Int Average(std::span<const Vector2Int> vectors) {
    return RoundToInt(Vector2{Mean(vectors, &Vector2Int::x), Mean(vectors, &Vector2Int::y)});
}

Quaternion Average(std::span<const Quaternion> rotations) {
    if (rotations.empty())
        return {0.0f, 0.0f, 0.0f, 0.0f};
    Quaternion mean = rotations.front();
    for (std::size_t index = 1; index < rotations.size(); ++index)
        mean = Slerp(mean, rotations[index], 1.0f / static_cast<float>(index + 1));
    return mean;
}

Vector3 ClampInfinity(const Vector3& vector, const Vector3& min) {
    // The bound (-4, 1, 0) has the mean -1 and is a ceiling throughout, so a y of 3 becomes 1. A
    // mean of 0 makes a floor.
    const bool isFloor = Average(min.x, min.y, min.z) >= 0.0f;
    return {Bound(vector.x, min.x, isFloor), Bound(vector.y, min.y, isFloor), Bound(vector.z, min.z, isFloor)};
}

Vector2 ClampInfinity(const Vector2& vector, const Vector2& min) {
    const bool isFloor = Average(min.x, min.y) >= 0.0f;
    return {Bound(vector.x, min.x, isFloor), Bound(vector.y, min.y, isFloor)};
}

Vector3 Divide(std::span<const Vector3> vectors) {
    // The lambda picks one overload, as an overloaded name cannot be passed by itself.
    return Fold(vectors, [](const Vector3& a, const Vector3& b) { return Divide(a, b); });
}

Vector3 Multiply(std::span<const Vector3> vectors) {
    return Fold(vectors, [](const Vector3& a, const Vector3& b) { return Multiply(a, b); });
}

Vector3 Round(const Vector3& vector, unsigned decimals) {
    return {Round(vector.x, decimals), Round(vector.y, decimals), Round(vector.z, decimals)};
}

Vector2 Round(const Vector2& vector, unsigned decimals) {
    return {Round(vector.x, decimals), Round(vector.y, decimals)};
}

Vector3Int RoundToInt(const Vector3& vector) {
    return {RoundToInt(vector.x), RoundToInt(vector.y), RoundToInt(vector.z)};
}

Vector2Int RoundToInt(const Vector2& vector) {
    return {RoundToInt(vector.x), RoundToInt(vector.y)};
}

} // namespace Utilities::Utility
