/*
 * Lists a light's settings by name, handing over the members themselves rather than going through
 * the limiting setters.
 */
#include "host/graphics/Light.h"

#include "host/assets/Fields.h"

namespace host {

void Light::Describe(Fields& fields) {
    fields("type", type);
    fields("color", color);
    fields("intensity", intensity);
    fields("range", range);
    fields("spotAngle", spotAngle);
    fields("shadowStrength", shadowStrength);
}

} // namespace host
