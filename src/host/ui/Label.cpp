/*
 * Passes a label's fields to `Fields` by name, beginning with the colour that `Graphic` describes.
 */
#include "host/ui/Label.h"

#include "host/assets/Fields.h"

namespace host {

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", text);
    fields("fontSize", fontSize);
    fields("bold", bold);
    fields("alignment", alignment);
    fields("wraps", wraps);
    fields("shadowColor", shadowColor);
    fields("backdropColor", backdropColor);
}

} // namespace host
