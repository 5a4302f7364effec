#pragma once

#include "platform/interface/QuadBatch.h"

#include "host/ui/Image.h"

namespace platform {

/// How a rectangle of the interface looks; see `host::Image`. A plain value.
struct Shape {
    host::Color color;
    float cornerRadius = 0;
    float outlineWidth = 0;
    float fillAmount = 1;
    host::FillMethod fillMethod = host::FillMethod::Rightwards;
    float fillStartAngle = 0; // degrees

    static Shape Of(const host::Image& image);

    bool IsVisibleIn(const host::Layout& layout) const;

    /// `uv` is the part of the texture that covers the rectangle.
    Quad ToQuad(const host::Layout& layout, const host::Rect& uv) const;
};

} // namespace platform
