#pragma once

#include "vehicle/ai/curves/ICurve.h"

namespace host {
class Fields;
}

namespace Trevant::Utilities {

/// A cubic piece of road given by its two ends, and by its velocity at each. A plain value.
class HermiteCurve : public ICurve {
public:
    HermiteCurve() : ICurve(0, 0) {}
    HermiteCurve(host::Vector3 p0, host::Vector3 v0, host::Vector3 p1, host::Vector3 v1, float width = 1)
        : HermiteCurve(p0, v0, p1, v1, width, width) {}
    HermiteCurve(host::Vector3 p0, host::Vector3 v0, host::Vector3 p1, host::Vector3 v1, float startWidth,
                 float endWidth);

    host::Vector3 P0() const { return p0; }
    void SetP0(host::Vector3 value) { Set(0, value); }
    host::Vector3 V0() const { return v0; }
    void SetV0(host::Vector3 value) { Set(1, value); }
    host::Vector3 P1() const { return p1; }
    void SetP1(host::Vector3 value) { Set(2, value); }
    host::Vector3 V1() const { return v1; }
    void SetV1(host::Vector3 value) { Set(3, value); }

    // Each end as reflected in the other.
    host::Vector3 P0Mirror() const { return 2 * p1 - p0; }
    host::Vector3 P1Mirror() const { return 2 * p0 - p1; }

    /// In the order of the constructor's arguments.
    host::Vector3 operator[](int index) const { return this->*Control(index); }
    void Set(int index, host::Vector3 value);

    host::Vector3 Evaluate(float t) const { return ht0 + ht1 * t + ht2 * (t * t) + ht3 * (t * t * t); }
    CurvePoint GetPoint(float t) const;
    /// That of its Bézier form.
    host::Bounds Bounds() const;
    void Offset(host::Vector3 offset);
    void RefreshCoefficients();

    void Describe(host::Fields& fields);
    void OnFieldsLoaded() { RefreshCoefficients(); }

private:
    static host::Vector3 HermiteCurve::*Control(int index);

    host::Vector3 p0, v0, p1, v1;
    host::Vector3 ht0, ht1, ht2, ht3; // of the position, by rising power of t
};

} // namespace Trevant::Utilities
