#pragma once

// Shapes made of the host's debug lines, which is where gizmos go too. They are white unless given a colour.

#include "utilities/Namespaces.h"

#include "host/math/Bounds.h"
#include "host/math/Color.h"
#include "host/math/Quaternion.h"

namespace Utilities::Utility {

// The shaft is `direction` itself. The head's length is in metres, and its angle to the shaft in degrees.
void DrawArrowForDebug(const host::Vector3& pos, const host::Vector3& direction, const host::Color& color,
                       float arrowHeadLength = 0.25f, float arrowHeadAngle = 20.0f);
void DrawArrowForDebug(const host::Vector3& pos, const host::Vector3& direction, float arrowHeadLength = 0.25f,
                       float arrowHeadAngle = 20.0f);
void DrawArrowForGizmos(const host::Vector3& pos, const host::Vector3& direction, const host::Color& color,
                        float arrowHeadLength = 0.25f, float arrowHeadAngle = 20.0f);
void DrawArrowForGizmos(const host::Vector3& pos, const host::Vector3& direction, float arrowHeadLength = 0.25f,
                        float arrowHeadAngle = 20.0f);

/// The circle lies across the x axis of `facing`, as a wheel does.
void DrawCircle(const host::Vector3& center, const host::Quaternion& facing, float radius, int segments,
                const host::Color& color);
/// One circle about each axis.
void DrawSphere(const host::Vector3& center, float radius, const host::Color& color);
void DrawBox(const host::Vector3& center, const host::Quaternion& rotation, const host::Vector3& size,
             const host::Color& color);

/// The twelve edges, coloured so that the sides can be told apart.
void DrawBoundsForDebug(const host::Bounds& bounds);

} // namespace Utilities::Utility
