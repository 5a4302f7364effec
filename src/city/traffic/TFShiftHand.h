#pragma once

#include "host/scene/Script.h"

namespace Carvik {

/// The older form of `TFShiftHand2`, over three plain objects that are all required. The traffic system passes it by.
class TFShiftHand final : public host::Script {
public:
    host::Ref<host::SceneObject> rightHandObjects;
    host::Ref<host::SceneObject> leftHandObjects;
    host::Ref<host::SceneObject> leftHandObjectsJapan;

    /// Leaves only the layout of that number active: 0, 1 or 2, in the order above.
    void rightHand(int active);

    void Describe(host::Fields& fields) override;
};

} // namespace Carvik
