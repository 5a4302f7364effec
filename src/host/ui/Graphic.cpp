#include "host/ui/Graphic.h"

#include "host/assets/Fields.h"

namespace host {
namespace {

constexpr Color highlight{0.7f, 0.75f, 0.8f}; // stands out from light and from dark colours
constexpr float highlightShare = 0.45f;

} // namespace

Color Graphic::ShownColor() const {
    return highlighted ? Lerp(color, highlight, highlightShare) : color;
}

void Graphic::Describe(Fields& fields) {
    fields("color", color);
}

} // namespace host
