#pragma once

#include "host/math/Vector3.h"

namespace host {

class Transform;

/// Turns the two upper joints of a limb so that its end comes as near to a point as its length allows. The middle
/// joint keeps pointing the way it is bent; that of a straight limb gives way towards `bendHint`.
void Reach(Transform& upper, Transform& middle, const Transform& end, const Vector3& goal, const Vector3& bendHint);

/// Turns a head towards a point, by `weight` from 0 to 1, and no further than a neck allows.
void TurnHead(Transform& head, const Vector3& target, float weight);

} // namespace host
