/*
 * Passes an image's fields to `Fields` by name, after those that `Graphic` describes, so the
 * colour comes first.
 */
#include "host/ui/Image.h"

#include "host/assets/Fields.h"
#include "host/graphics/Texture.h"

namespace host {

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("texture", texture);
    fields("cornerRadius", cornerRadius);
    fields("outlineWidth", outlineWidth);
    fields("fillAmount", fillAmount);
    fields("fillMethod", fillMethod);
    fields("fillStartAngle", fillStartAngle);
}

} // namespace host
