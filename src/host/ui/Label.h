#pragma once

#include "host/ui/Graphic.h"

#include <string>
#include <string_view>

namespace host {

/// UTF-8 text with the tags of `RichText.h`, in the element's rectangle. What does not fit hangs over the edges.
class Label final : public Graphic {
public:
    const std::string& Text() const { return text; }
    void SetText(std::string_view value) { text = value; }

    float FontSize() const { return fontSize; }
    void SetFontSize(float value) { fontSize = value; }

    bool Bold() const { return bold; }
    void SetBold(bool value) { bold = value; }

    /// Where the text lies in the rectangle; see `Anchor`.
    Vector2 Alignment() const { return alignment; }
    void SetAlignment(Vector2 value) { alignment = value; }

    /// Whether lines break between words to keep within the width.
    bool Wraps() const { return wraps; }
    void SetWraps(bool value) { wraps = value; }

    /// A shadow keeps light text readable over the sky. There is none while this is clear.
    host::Color ShadowColor() const { return shadowColor; }
    void SetShadowColor(host::Color value) { shadowColor = value; }

    /// A plate fitted round the text keeps it readable over pale ground too. There is none while this is clear.
    host::Color BackdropColor() const { return backdropColor; }
    void SetBackdropColor(host::Color value) { backdropColor = value; }

    void Describe(Fields& fields) override;

private:
    std::string text;
    float fontSize = 14; // the height of the em, in the element's units
    bool bold = false;
    Vector2 alignment = Anchor::center;
    bool wraps = false;
    host::Color shadowColor = host::Color::clear;
    host::Color backdropColor = host::Color::clear;
};

} // namespace host
