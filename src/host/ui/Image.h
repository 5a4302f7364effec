#pragma once

#include "host/ui/Graphic.h"

namespace host {

class Texture;

/// The way in which an image fills up as its amount grows.
enum class FillMethod { Rightwards, Leftwards, Upwards, Downwards, Clockwise, Anticlockwise };

/// A coloured rectangle, with a texture or without. Rounded corners and an outline make discs, rings and pills that
/// stay sharp at any scale, and the fill makes bars and arcs of them.
class Image final : public Graphic {
public:
    /// A corner radius that makes a disc of a square, and a pill of any other rectangle.
    static constexpr float fullyRound = 1e6f;

    Ref<host::Texture> Texture() const { return texture; }
    void SetTexture(Ref<host::Texture> value) { texture = value; }

    float CornerRadius() const { return cornerRadius; }
    void SetCornerRadius(float value) { cornerRadius = value; }

    /// Above 0, only a band of this width along the inside of the edge is drawn.
    float OutlineWidth() const { return outlineWidth; }
    void SetOutlineWidth(float value) { outlineWidth = value; }

    /// The share that is drawn, kept from 0 to 1; NaN counts as 0.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = value > 0 ? Min(value, 1.0f) : 0; }

    host::FillMethod FillMethod() const { return fillMethod; }
    void SetFillMethod(host::FillMethod value) { fillMethod = value; }

    /// Where a round fill starts, in degrees anticlockwise from the top.
    float FillStartAngle() const { return fillStartAngle; }
    void SetFillStartAngle(float degrees) { fillStartAngle = degrees; }

    void Describe(Fields& fields) override;

private:
    Ref<host::Texture> texture;
    float cornerRadius = 0; // the element's units
    float outlineWidth = 0; // the element's units
    float fillAmount = 1;
    host::FillMethod fillMethod = host::FillMethod::Rightwards;
    float fillStartAngle = 0; // degrees
};

} // namespace host
