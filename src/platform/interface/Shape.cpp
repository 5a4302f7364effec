/*
 * Turns the look of a rectangle into four vertices that carry distances in screen pixels. These
 * vary linearly over the quad, so the fragment shader receives the right distance at each pixel.
 * `IsVisibleIn` has to hold before `ToQuad` is called, since that divides by the size. The fill is
 * cut last, from the centre distances and half size already in the vertex.
 */
#include "platform/interface/Shape.h"

namespace platform {
namespace {

using host::FillMethod;
using host::Vector2;

constexpr float fringe = 1; // pixels around the rectangle, for its smoothed edge

/// Anticlockwise from the top.
Vector2 DirectionAt(float degrees) {
    const float radians = degrees * host::degreesToRadians;
    return {-std::sin(radians), std::cos(radians)};
}

/// A wedge is what lies anticlockwise of its first edge and clockwise of its last; when it is more than half the
/// circle, what lies either way.
void CutWedge(QuadVertex& vertex, float firstAngle, float amount) {
    const float lastAngle = firstAngle + amount * 360;
    // Each value is the distance from a line through the centre, positive on the wedge's side.
    // From 0 degrees, a quarter keeps what is left of the centre and also above it; three quarters
    // keeps what is left or below.
    vertex.insideFill = {Dot(vertex.fromCenter, DirectionAt(firstAngle + 90)),
                         Dot(vertex.fromCenter, DirectionAt(lastAngle - 90))};
    vertex.eitherEdge = amount > 0.5f ? 1 : 0;
}

void CutBar(QuadVertex& vertex, Vector2 direction, float amount) {
    // With a half length of 50 and an amount of 0.25 the edge lies at -25, so a point at -30 is 5
    // pixels inside. The second distance stays far away and has no say.
    const float halfLength = std::abs(Dot(vertex.halfSize, direction));
    vertex.insideFill.x = (2 * amount - 1) * halfLength - Dot(vertex.fromCenter, direction);
}

void CutFill(QuadVertex& vertex, const Shape& shape) {
    switch (shape.fillMethod) {
    case FillMethod::Rightwards:
        return CutBar(vertex, Vector2::right, shape.fillAmount);
    case FillMethod::Leftwards:
        return CutBar(vertex, Vector2::left, shape.fillAmount);
    case FillMethod::Upwards:
        return CutBar(vertex, Vector2::up, shape.fillAmount);
    case FillMethod::Downwards:
        return CutBar(vertex, Vector2::down, shape.fillAmount);
    case FillMethod::Clockwise:
        // A clockwise fill is the anticlockwise wedge that ends at the start angle: a quarter from
        // 0 runs from -90 to 0.
        return CutWedge(vertex, shape.fillStartAngle - shape.fillAmount * 360, shape.fillAmount);
    case FillMethod::Anticlockwise:
        return CutWedge(vertex, shape.fillStartAngle, shape.fillAmount);
    }
}

Vector2 PixelsPerUnit(const host::Layout& layout) {
    return {layout.right.Magnitude(), layout.up.Magnitude()};
}

} // namespace

Shape Shape::Of(const host::Image& image) {
    // The order must match the members of `Shape`; swapped floats would still compile.
    return {image.ShownColor(), image.CornerRadius(), image.OutlineWidth(),
            image.FillAmount(), image.FillMethod(),   image.FillStartAngle()};
}

bool Shape::IsVisibleIn(const host::Layout& layout) const {
    const Vector2 size = Scale(layout.rect.Size(), PixelsPerUnit(layout));
    return color.a > 0 && fillAmount > 0 && size.x > 0 && size.y > 0;
}

Quad Shape::ToQuad(const host::Layout& layout, const host::Rect& uv) const {
    const Vector2 pixelsPerUnit = PixelsPerUnit(layout);
    // The smaller scale keeps corners round and outlines even when an element is stretched
    // unevenly.
    const float scale = host::Min(pixelsPerUnit.x, pixelsPerUnit.y);
    const Vector2 halfSize = Scale(layout.rect.Size(), pixelsPerUnit) / 2;
    // For a half size of 50 the reach is 0.51, one pixel more on each side. The uv grows by the
    // same share, so the picture keeps its place.
    const Vector2 reach{0.5f + fringe / (2 * halfSize.x), 0.5f + fringe / (2 * halfSize.y)}; // shares of the size

    Quad quad;
    for (std::size_t corner = 0; corner < quad.size(); ++corner) {
        const Vector2 share{corner & 1 ? reach.x : -reach.x, corner & 2 ? reach.y : -reach.y};
        QuadVertex& vertex = quad[corner];
        vertex.position = layout.ToScreen(layout.rect.Center() + Scale(share, layout.rect.Size()));
        vertex.uv = uv.Center() + Scale(share, uv.Size());
        vertex.color = color;
        vertex.fromCenter = Scale(share, halfSize * 2);
        vertex.halfSize = halfSize;
        // A radius of 50 on 100 by 40 pixels becomes 20, which makes the ends half circles.
        vertex.cornerRadius = host::Clamp(cornerRadius * scale, 0, host::Min(halfSize.x, halfSize.y));
        if (outlineWidth > 0)
            vertex.outlineWidth = outlineWidth * scale;
        // A full wedge must skip this: its two edges would coincide and leave a half-clear seam
        // through the centre.
        if (fillAmount < 1)
            CutFill(vertex, *this);
    }
    return quad;
}

} // namespace platform
