#pragma once

#include "host/assets/Asset.h"

namespace host {

/// How the values of two materials make one. Where they disagree, the later of these holds.
enum class Combine { Average, Multiply, Minimum, Maximum };

/// How a collider's surface rubs and bounces; a collider without one has these defaults. Tires take no notice of it.
/// Shared, and read anew for every contact.
class PhysicMaterial final : public Asset {
public:
    static constexpr float defaultFriction = 0.6f;

    float staticFriction = defaultFriction;  // force over load that it takes to start a slide
    float dynamicFriction = defaultFriction; // force over load while sliding
    float bounciness = 0.0f;                 // share of the closing speed that is given back
    Combine frictionCombine = Combine::Average;
    Combine bounceCombine = Combine::Average;
};

} // namespace host
