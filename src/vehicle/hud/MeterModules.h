#pragma once

// The elements of a dashboard, which owns them as plain values. Each belongs to a group of the interface: an image or
// a label that does not lie under that group is refused, and one that has since been moved away reads as none.

#include "host/assets/Enum.h"
#include "host/math/Color.h"
#include "host/scene/Ref.h"

#include <string>
#include <string_view>

namespace host {
class Fields;
class Graphic;
class Image;
class Label;
class RectTransform;
} // namespace host

namespace Trevant::UI {

/// A value is shown as an image's fill amount, or as its rotation.
enum class NeedleType { Digital, Radial };
HOST_ENUM(NeedleType, Digital, Radial)

enum class SpriteType { Image, Text };
HOST_ENUM(SpriteType, Image, Text)

/// Whether there is a group, and the graphic either lies under it or is none.
bool FitsGroup(const host::Ref<host::Graphic>& graphic, const host::Ref<host::RectTransform>& group);

/// A gauge for a value from 0 to 1.
class NeedleModule {
public:
    explicit NeedleModule(host::Ref<host::RectTransform> group = {}) : group(group) {}

    bool IsValid() const { return static_cast<bool>(group); }
    host::Ref<host::Image> Needle() const;
    void SetNeedle(host::Ref<host::Image> value);
    float Fill() const { return fill; }
    void SetFill(float value);
    float Offset() const { return offset; }
    void SetOffset(float value);
    /// Of a radial needle only.
    bool InvertRotation() const { return type == NeedleType::Radial && invertRotation; }
    void SetInvertRotation(bool value);

    /// A value that is not finite counts as 0.
    void Show(float value) const;
    /// Covers a share of the way to the value; a radial needle takes the short way round.
    void Approach(float value, float share) const;

    void Describe(host::Fields& fields);

    NeedleType type = NeedleType::Digital;

private:
    float FillFactor(float value) const;

    host::Ref<host::Image> needle;
    float fill = 1;              // share of the gauge, or of a turn, that the full value covers
    float offset = 0;            // share at which the gauge starts
    bool invertRotation = false; // clockwise
    host::Ref<host::RectTransform> group;
};

/// A warning lamp, which is an image or a label.
class SpriteModule {
public:
    using SpriteType = UI::SpriteType;

    explicit SpriteModule(host::Ref<host::RectTransform> group = {}) : group(group) {}

    bool IsValid() const { return static_cast<bool>(group); }
    // Each exists for its own type only.
    host::Ref<host::Image> Image() const;
    void SetImage(host::Ref<host::Image> value);
    host::Ref<host::Label> Text() const;
    void SetText(host::Ref<host::Label> value);

    // Colours are made opaque. Without an image or a label they read as clear, and ignore writes.
    host::Color NormalColor() const { return Read(normalColor); }
    void SetNormalColor(const host::Color& value);
    host::Color ActiveColor() const { return Read(activeColor); }
    void SetActiveColor(const host::Color& value) { Write(activeColor, value); }
    host::Color DisabledColor() const { return Read(disabledColor); }
    void SetDisabledColor(const host::Color& value) { Write(disabledColor, value); }

    void Show(bool isActive, bool isEnabled = true) const;

    void Describe(host::Fields& fields);

    SpriteType type = SpriteType::Image;

private:
    host::Ref<host::Graphic> Graphic() const;
    host::Color Read(const host::Color& color) const;
    void Write(host::Color& color, const host::Color& value) const;

    host::Ref<host::Image> image;
    host::Ref<host::Label> text;
    host::Ref<host::RectTransform> group;
    host::Color normalColor{1, 1, 1};
    host::Color activeColor{1, 0, 0};
    host::Color disabledColor{0.5f, 0.5f, 0.5f}; // the vehicle has the aid switched off
};

/// A read-out.
class TextModule {
public:
    explicit TextModule(host::Ref<host::RectTransform> group = {}, std::string placeholder = {})
        : placeholder(std::move(placeholder)), group(group) {}

    bool IsValid() const { return static_cast<bool>(group); }
    host::Ref<host::Label> Text() const;
    void SetText(host::Ref<host::Label> value);

    /// Writes the nearest whole number and the unit.
    void Show(float number, std::string_view unit) const;

    void Describe(host::Fields& fields);

    std::string placeholder; // the number is padded with zeros to as many places as this has "0"s

private:
    host::Ref<host::Label> text;
    host::Ref<host::RectTransform> group;
};

} // namespace Trevant::UI
