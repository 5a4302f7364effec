#pragma once

#include "host/scene/Script.h"

namespace Carvik {

class TrafficLights2;

/// Chooses among the signal layouts of a crossing by the hand of traffic. Lives on an active object above them, where
/// the traffic system finds it.
class TFShiftHand2 final : public host::Script {
public:
    host::Ref<TrafficLights2> rightHandObjects;
    host::Ref<TrafficLights2> leftHandObjects;
    host::Ref<TrafficLights2> leftHandObjectsJapan; // optional

    /// Leaves only the layout of that number active: 0, 1 or 2, in the order above.
    void RightHand(int active);

    void Describe(host::Fields& fields) override;
};

} // namespace Carvik
