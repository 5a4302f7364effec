#pragma once

#include "host/math/Bounds.h"
#include "host/scene/Component.h"

#include <vector>

namespace host {

class Material;

/// A component that shows something with a list of materials, for as long as it is enabled.
class Renderer : public Component {
public:
    /// The box around what it shows. It follows the transform at once.
    virtual Bounds WorldBounds() const = 0;

    /// The materials that it draws with, which others may use too.
    const std::vector<Ref<Material>>& SharedMaterials() const { return materials; }
    void SetSharedMaterials(std::vector<Ref<Material>> value) { materials = std::move(value); }

    /// None when there is no such slot.
    Ref<Material> SharedMaterial(int slot = 0) const;
    /// The first slot is added when there is none; any other must exist.
    void SetSharedMaterial(Ref<Material> material, int slot = 0);

    /// The material of a slot, for changes that only this renderer shall show: on first access it is replaced by a
    /// copy, which goes with the renderer. None for an empty slot; throws when there is no such slot.
    Ref<Material> OwnMaterial(int slot = 0);
    /// Whether the slot holds a copy that `OwnMaterial` made.
    bool HasOwnMaterial(int slot = 0) const;

    bool CastsShadows() const { return castsShadows; }
    void SetCastsShadows(bool value) { castsShadows = value; }
    bool ReceivesShadows() const { return receivesShadows; }
    void SetReceivesShadows(bool value) { receivesShadows = value; }

    float DrawDistance() const { return drawDistance; }
    void SetDrawDistance(float metres) { drawDistance = metres; }

    void Describe(Fields& fields) override;

protected:
    void OnDestroy() override;

private:
    std::vector<Ref<Material>> materials;
    std::vector<Ref<Material>> ownCopies;
    bool castsShadows = true;
    bool receivesShadows = true;
    float drawDistance = infinity; // m from the camera to its bounds, beyond which it is left out
};

} // namespace host
