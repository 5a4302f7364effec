#pragma once

#include "host/math/Color.h"
#include "host/ui/RectTransform.h"

namespace host {

/// What an element shows in its rectangle: an `Image` or a `Label`. Lives beside a `RectTransform`.
class Graphic : public Component {
public:
    host::Color Color() const { return color; }
    void SetColor(host::Color value) { color = value; }

    /// The element's rectangle, which is added if the object has none yet.
    host::RectTransform& RectTransform() const { return *Owner().GetOrAddComponent<host::RectTransform>(); }

    /// A button lights its graphic up while it is held, without touching the colour.
    void SetHighlighted(bool value) { highlighted = value; }
    host::Color ShownColor() const;

    void Describe(Fields& fields) override;

protected:
    Graphic() = default;

private:
    host::Color color = host::Color::white;
    bool highlighted = false;
};

} // namespace host
