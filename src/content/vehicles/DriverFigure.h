#pragma once

namespace host {
class SceneObject;
class Transform;
} // namespace host

namespace content {

/// A jointed figure in overalls and a helmet, with its animator. It sits with its hips at the origin of `seat`, and
/// holds its arms and legs out ahead until they are given goals.
host::SceneObject& AddDriverFigure(host::Transform& seat);

} // namespace content
