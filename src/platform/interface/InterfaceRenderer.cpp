/*
 * Walks the shown elements and then the overlay, and turns each into quads for one batch. Later
 * quads cover earlier ones, so the order of the calls is the order of the layers. Plain shapes
 * sample the atlas's solid patch and glyphs its other texels, so both go into the same draw until
 * a textured image or a full atlas forces a flush. Labels and overlay items are set by one
 * typesetter, whose glyphs must be used up before the next text is set.
 */
#include "platform/interface/InterfaceRenderer.h"

#include "platform/drawing/Framebuffer.h"
#include "platform/interface/Shape.h"

#include "host/graphics/Screen.h"
#include "host/ui/Canvas.h"
#include "host/ui/Label.h"

#include <optional>
#include <span>

namespace platform {
namespace {

using host::Vector2;

constexpr float italicSlant = 0.2f;      // across, for each step up
constexpr float shadowDistance = 0.06f;  // ems, and at least a pixel
constexpr float sizeSteps = 4;           // sizes for each pixel of the em that the atlas tells apart
constexpr float overlayCornerRadius = 6; // pixels
constexpr float overlayEdgeWidth = 1;    // pixels
constexpr float backdropMargin = 0.45f;  // ems round the text
constexpr float ascent = 0.95f;          // ems above the baseline
constexpr float descent = 0.3f;          // ems below it

// Exact on purpose: the least turn or slant takes text off the pixel grid, and `DrawGlyph` then
// does no snapping.
bool IsUpright(const host::Layout& layout) {
    return layout.right.y == 0 && layout.up.x == 0;
}

/// The rectangle that the set glyphs cover, in the element's units, with a margin; none for blank text.
std::optional<host::Rect> BoundsOf(std::span<const PlacedGlyph> glyphs) {
    std::optional<host::Rect> bounds;
    float margin = 0;
    for (const PlacedGlyph& glyph : glyphs) {
        if (glyph.isSpace)
            continue;
        const float size = glyph.style.size;
        // The box depends on the font size and not on the ink: at size 20 it runs from 6 below the
        // baseline to 19 above, and the margin adds 9 on every side.
        const host::Rect box = host::Rect::FromMinMax({glyph.pen.x, glyph.pen.y - descent * size},
                                                      {glyph.pen.x + glyph.advance, glyph.pen.y + ascent * size});
        bounds = bounds ? host::Rect::FromMinMax(Min(bounds->Min(), box.Min()), Max(bounds->Max(), box.Max())) : box;
        margin = host::Max(margin, backdropMargin * size);
    }
    if (bounds)
        bounds =
            host::Rect::FromMinMax(bounds->Min() - Vector2{margin, margin}, bounds->Max() + Vector2{margin, margin});
    return bounds;
}

} // namespace

void InterfaceRenderer::Draw(const Framebuffer& target) {
    textures.DropDestroyed();
    target.Bind();
    batch.Begin(host::Screen::Size());
    host::Canvas::VisitShownElements([this](const host::RectTransform& element, const host::Layout& layout) {
        // The image goes first, so that a label on the same element lies over it.
        if (const auto image = element.GetComponent<host::Image>(); image && image->Enabled())
            Draw(*image, layout);
        if (const auto label = element.GetComponent<host::Label>(); label && label->Enabled())
            Draw(*label, layout);
    });
    for (const host::Overlay::Item& item : host::Overlay::Items())
        Draw(item);
    batch.End();
}

void InterfaceRenderer::Draw(const host::Image& image, const host::Layout& layout) {
    const Shape shape = Shape::Of(image);
    // Without a texture only the colour counts. With one, visibility is checked before `ToQuad`,
    // which divides by the size, and before the texture is fetched.
    if (!image.Texture())
        DrawPlain(shape, layout);
    else if (shape.IsVisibleIn(layout))
        batch.Add(shape.ToQuad(layout, {0, 0, 1, 1}), textures.CopyOf(*image.Texture()).Name());
}

void InterfaceRenderer::Draw(const host::Label& label, const host::Layout& layout) {
    const host::TextStyle style{.size = label.FontSize(), .color = label.ShownColor(), .bold = label.Bold()};
    const auto glyphs = typesetter.Set({label.Text(), style, layout.rect, label.Alignment(), label.Wraps()});

    if (const host::Color backdrop = label.BackdropColor(); backdrop.a > 0)
        if (const std::optional<host::Rect> bounds = BoundsOf(glyphs)) {
            host::Layout plate = layout;
            // Only the rectangle changes; the plate keeps the label's axes and so turns and scales
            // with the text.
            plate.rect = *bounds;
            DrawPlain({backdrop, backdropMargin * style.size}, plate);
        }
    if (const host::Color shadow = label.ShadowColor(); shadow.a > 0) {
        // Whole pixels keep the fraction of an upright pen, so the shadow can use the same atlas
        // entries as the text. At 30 pixels to the em, 1.8 becomes 2; at 5, 0.3 becomes 0 and is
        // raised to 1.
        const float distance = host::Max(1.0f, host::Round(style.size * layout.up.Magnitude() * shadowDistance));
        host::Layout behind = layout;
        behind.origin += Vector2{distance, -distance};
        // All shadows come before all glyphs, so that none falls on a neighbouring letter. A
        // shadow fades with its glyph: 0.5 on a half-clear glyph gives 0.25.
        for (const PlacedGlyph& glyph : glyphs)
            DrawGlyph(glyph, shadow.WithAlpha(shadow.a * glyph.style.color.a), behind);
    }
    for (const PlacedGlyph& glyph : glyphs)
        DrawGlyph(glyph, glyph.style.color, layout);
}

void InterfaceRenderer::Draw(const host::Overlay::Item& item) {
    const host::Layout layout{.rect = item.screenRect};
    DrawPlain({item.panelColor, overlayCornerRadius}, layout);
    // The same rectangle again, now as a ring one pixel wide over the panel's rim.
    DrawPlain({item.edgeColor, overlayCornerRadius, overlayEdgeWidth}, layout);

    const host::TextStyle style{.size = item.style.fontSize, .color = item.style.color};
    for (const PlacedGlyph& glyph : typesetter.Set({item.text, style, layout.rect, item.style.alignment, true}))
        DrawGlyph(glyph, glyph.style.color, layout);
}

void InterfaceRenderer::DrawPlain(const Shape& shape, const host::Layout& layout) {
    // A uv rectangle without size puts every corner on the solid point, however far the quad
    // reaches beyond its shape.
    const Vector2 solid = GlyphAtlas::SolidPoint();
    if (shape.IsVisibleIn(layout))
        batch.Add(shape.ToQuad(layout, {solid.x, solid.y, 0, 0}), atlas.Texture());
}

void InterfaceRenderer::DrawGlyph(const PlacedGlyph& glyph, host::Color color, const host::Layout& layout) {
    const float pixelsPerUnit = layout.up.Magnitude();
    const float shownSize = glyph.style.size * pixelsPerUnit;
    // Steps of a quarter pixel limit how many sizes fill the atlas: 12.3 is drawn as 12.25. Beyond
    // 256 the largest entry is stretched.
    const float size = host::Min(host::Round(shownSize * sizeSteps) / sizeSteps, GlyphAtlas::largestEm);
    Vector2 pen = layout.ToScreen(glyph.pen);
    // Written as `!(size > 0)` to catch NaN too, which has no order among the atlas's map keys. It
    // also stops a scale of zero before the division below.
    if (glyph.isSpace || !(size > 0) || color.a <= 0 || !IsFinite(pen))
        return;

    // Text is crisp where the texels of the atlas fall on the pixels of the screen.
    GlyphAtlas::Request request{glyph.style.bold, glyph.glyph, size, 0};
    if (IsUpright(layout)) {
        // A pen at x = 10.6 becomes pixel 10 with step 2, for which the glyph is rasterised half a
        // pixel to the right. Height has no such steps and is rounded.
        request.subpixelStep = host::FloorToInt((pen.x - std::floor(pen.x)) * GlyphAtlas::subpixelSteps);
        pen = {std::floor(pen.x), host::Round(pen.y)};
    }

    std::optional<GlyphAtlas::Entry> entry = atlas.Find(request);
    if (!entry) {
        // The waiting quads point at texels that `Clear` wipes, so they must be drawn first. If
        // the glyph does not fit even the emptied atlas, `value` throws.
        batch.Flush();
        atlas.Clear();
        entry = atlas.Find(request).value();
    }

    // Up to 256 pixels to the em a texel covers one pixel; at 512 it covers two. Dividing by the
    // scale cancels the one that `ToScreenVector` applies.
    const float unitsPerTexel = host::Max(1.0f, shownSize / GlyphAtlas::largestEm) / pixelsPerUnit;
    Quad quad;
    for (std::size_t corner = 0; corner < quad.size(); ++corner) {
        // Bit 0 picks the right side and bit 1 the top, which gives the corner order of `Quad`.
        const Vector2 share{corner & 1 ? 1.0f : 0.0f, corner & 2 ? 1.0f : 0.0f};
        Vector2 texels = entry->pixels.Min() + Scale(share, entry->pixels.Size());
        if (glyph.style.italic)
            texels.x += texels.y * italicSlant;
        quad[corner] = {.position = pen + layout.ToScreenVector(texels * unitsPerTexel),
                        .uv = entry->uv.Min() + Scale(share, entry->uv.Size()),
                        .color = color};
    }
    batch.Add(quad, atlas.Texture());
}

} // namespace platform
