/*
 * Shows values on the host's UI as the turn or fill of a needle, the colour of an image or label,
 * or a padded number. Each module ties its graphic to a group: FitsGroup is asked when a graphic
 * is set and again when it is read, so one outside the group is neither accepted nor drawn. The
 * drawing methods go through those getters first and do nothing when they give null.
 */
#include "vehicle/hud/MeterModules.h"

#include "utilities/Numeric.h"

#include "host/assets/Fields.h"
#include "host/system/Application.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"

#include <fmt/core.h>

#include <algorithm>

namespace Trevant::UI {

// A null graphic fits, which lets the setters clear a reference. Without a group nothing fits, not
// even null.
bool FitsGroup(const host::Ref<host::Graphic>& graphic, const host::Ref<host::RectTransform>& group) {
    return group && (!graphic || graphic->Transform().LiesUnder(group->Transform()));
}

host::Ref<host::Image> NeedleModule::Needle() const {
    return FitsGroup(needle, group) ? needle : nullptr;
}

void NeedleModule::SetNeedle(host::Ref<host::Image> value) {
    if (FitsGroup(value, group))
        needle = value;
}

void NeedleModule::SetFill(float value) {
    fill = Utility::Clamp01(value);
}

void NeedleModule::SetOffset(float value) {
    offset = Utility::Clamp01(value);
}

void NeedleModule::SetInvertRotation(bool value) {
    if (type == NeedleType::Radial)
        invertRotation = value;
}

// The result is not clamped. With offset 0.25 and fill 0.5, a value of 0.5 gives 0.5, or 0 when
// inverted; offset 0.75 and value 1 give 1.25. A value that is not finite rests at the offset.
float NeedleModule::FillFactor(float value) const {
    return host::IsFinite(value) ? offset + (InvertRotation() ? -value : value) * fill : offset;
}

void NeedleModule::Show(float value) const {
    if (!Needle())
        return;
    // The same factor serves both kinds: 0.5 is half filled, or turned by 180 degrees.
    if (type == NeedleType::Digital)
        needle->SetFillAmount(FillFactor(value));
    else
        needle->Transform().SetLocalEulerAngles({0, 0, FillFactor(value) * 360});
}

void NeedleModule::Approach(float value, float share) const {
    if (!Needle())
        return;
    if (type == NeedleType::Digital) {
        needle->SetFillAmount(Utility::Lerp(needle->FillAmount(), FillFactor(value), share));
    } else {
        host::Transform& transform = needle->Transform();
        // Angles wrap, so a plain blend from 350 to 10 degrees would swing the needle back through
        // 340 degrees instead of on through 20.
        transform.SetLocalEulerAngles(
            {0, 0, host::LerpAngle(transform.LocalEulerAngles().z, FillFactor(value) * 360, share)});
    }
}

void NeedleModule::Describe(host::Fields& fields) {
    fields("type", type);
    fields("needle", needle);
    fields("fill", fill);
    fields("offset", offset);
    fields("invertRotation", invertRotation);
    fields("group", group);
}

// An image left over from when the module was of another type is ignored.
host::Ref<host::Image> SpriteModule::Image() const {
    return type == SpriteType::Image && FitsGroup(image, group) ? image : nullptr;
}

void SpriteModule::SetImage(host::Ref<host::Image> value) {
    if (type == SpriteType::Image && FitsGroup(value, group))
        image = value;
}

host::Ref<host::Label> SpriteModule::Text() const {
    return type == SpriteType::Text && FitsGroup(text, group) ? text : nullptr;
}

void SpriteModule::SetText(host::Ref<host::Label> value) {
    if (type == SpriteType::Text && FitsGroup(value, group))
        text = value;
}

host::Ref<host::Graphic> SpriteModule::Graphic() const {
    if (type == SpriteType::Image)
        return Image();
    return Text();
}

host::Color SpriteModule::Read(const host::Color& color) const {
    return Graphic() ? color : host::Color::clear;
}

// The given opacity is dropped, and the colour is stored opaque. Without a graphic nothing is
// stored, so the graphic must be set first.
void SpriteModule::Write(host::Color& color, const host::Color& value) const {
    if (Graphic())
        color = {value.r, value.g, value.b, 1};
}

void SpriteModule::SetNormalColor(const host::Color& value) {
    Write(normalColor, value);
    // Outside play the change is shown at once, in the normal state.
    if (!host::Application::IsPlaying())
        Show(false);
}

void SpriteModule::Show(bool isActive, bool isEnabled) const {
    // Being disabled takes precedence over being active.
    if (const auto graphic = Graphic())
        graphic->SetColor(!isEnabled ? disabledColor : isActive ? activeColor : normalColor);
}

void SpriteModule::Describe(host::Fields& fields) {
    fields("type", type);
    fields("image", image);
    fields("text", text);
    fields("group", group);
    fields("normalColor", normalColor);
    fields("activeColor", activeColor);
    fields("disabledColor", disabledColor);
}

host::Ref<host::Label> TextModule::Text() const {
    return FitsGroup(text, group) ? text : nullptr;
}

void TextModule::SetText(host::Ref<host::Label> value) {
    if (FitsGroup(value, group))
        text = value;
}

// The zeros in the placeholder set the least width: "000" shows 7.6 km/h as "008 km/h", while 1234
// keeps its four digits. A minus sign takes up one place, so -5 becomes "-05".
void TextModule::Show(float number, std::string_view unit) const {
    if (Text())
        text->SetText(
            fmt::format("{:0{}} {}", Utility::RoundToInt(number), std::ranges::count(placeholder, '0'), unit));
}

void TextModule::Describe(host::Fields& fields) {
    fields("placeholder", placeholder);
    fields("text", text);
    fields("group", group);
}

} // namespace Trevant::UI
