#pragma once

#include "host/math/Rect.h"

#include <initializer_list>

namespace host {
class SceneObject;
}

namespace content {

/// In the order of the settings' grounds.
enum class Ground { Asphalt, Grass, Gravel, Ice };

/// Tells the wheels what an object's collider, or each layer of its terrain, is made of.
void MapGround(host::SceneObject& object, std::initializer_list<Ground> grounds);

/// Gives an object a collider in the shape of the mesh that it shows.
void MakeSolid(host::SceneObject& model);

/// Gives an object a solid slab under a level rectangle, whose y is z.
void AddSlab(host::SceneObject& object, const host::Rect& area, float level = 0);

} // namespace content
