/*
 * Builds a round gauge from images and labels and offers its moving parts as needle modules. The
 * constructor makes the marks once, without values; SetScale later turns, numbers or hides them to
 * suit a full value. Marks, needle and red band agree only because they share one sweep and start
 * angle.
 */
#include "content/hud/Dial.h"

#include "content/hud/HudColors.h"

#include "host/ui/Elements.h"

#include <fmt/core.h>

namespace content {

using host::Image;
using host::Vector2;
using Trevant::UI::NeedleModule;

namespace {

constexpr float sweep = 250;            // degrees
constexpr float startAngle = sweep / 2; // degrees anticlockwise from the top
constexpr float bandRadius = 95;        // of the outer edge
constexpr float bandWidth = 5;
constexpr float tickRadius = 88;
constexpr float numeralRadius = 66;
// Ten numerals with a small tick between neighbours, which spans nine numeral steps at most.
constexpr int markCount = 19;

host::Ref<Image> NewBand(std::string name, const host::RectTransform& face, host::Color color, host::FillMethod method,
                         float from) {
    const auto band =
        host::NewImage(std::move(name), face, {.size = Vector2::one * 2 * bandRadius}, color, Image::fullyRound);
    band->SetOutlineWidth(bandWidth);
    band->SetFillMethod(method);
    band->SetFillStartAngle(from);
    band->SetFillAmount(sweep / 360);
    return band;
}

/// A bar that points outwards, ends at `reach`, and turns about the dial's centre.
host::Ref<Image> NewSpoke(std::string name, const host::RectTransform& face, Vector2 size, float reach,
                          host::Color color) {
    const auto spoke = host::NewImage(std::move(name), face, {.size = size}, color, Image::fullyRound);
    // The pivot is a share of the bar's height and may lie outside it: a tick 8 long with a reach
    // of 88 gets -10, which puts its outer end 88 from the pivot.
    spoke->RectTransform().SetPivot({0.5f, 1 - reach / size.y});
    return spoke;
}

} // namespace

Dial::Dial(std::string name, host::RectTransform& group, Vector2 center) : group(group) {
    const host::Placement placement{.position = center, .size = Vector2::one * diameter};
    face = host::NewImage(std::move(name), group, placement, hudColors::panel, Image::fullyRound)->RectTransform();
    NewBand("Track", *face, hudColors::track, host::FillMethod::Clockwise, startAngle);
    // Fills anticlockwise from the right end of the sweep, so a growing amount eats back into the
    // scale.
    redZone = NewBand("RedZone", *face, hudColors::red, host::FillMethod::Anticlockwise, -startAngle);
    redZone->SetFillAmount(0);

    for (int index = 0; index < markCount; ++index) {
        Mark& mark = marks.emplace_back();
        if (index % 2 == 0) {
            mark.tick = NewSpoke("Tick", *face, {2.5f, 8}, tickRadius, hudColors::text);
            mark.numeral = host::NewLabel("Numeral", *face, {.size = Vector2{30, 16}}, "", 14);
            mark.numeral->SetColor(hudColors::faintText);
        } else {
            mark.tick = NewSpoke("Tick", *face, {2, 5}, tickRadius, hudColors::unlit);
        }
    }
    needle = NewSpoke("Needle", *face, {5, 44}, bandRadius, hudColors::orange);
}

NeedleModule Dial::Needle() const {
    NeedleModule module(group);
    module.type = Trevant::UI::NeedleType::Radial;
    module.SetNeedle(needle);
    // The module takes shares of a full turn, hence the division by 360.
    module.SetOffset(startAngle / 360);
    module.SetFill(sweep / 360);
    module.SetInvertRotation(true);
    return module;
}

NeedleModule Dial::RedZone() const {
    NeedleModule module(group);
    module.SetNeedle(redZone);
    // No offset is set, as the band's own fill start angle already places it.
    module.SetFill(sweep / 360);
    return module;
}

void Dial::SetScale(float fullValue, int step) const {
    const int numeralsNeeded = host::CeilToInt(fullValue / static_cast<float>(step));
    int factor = 1;
    // For 260 in steps of 20, the 13 numerals exceed 9, so the factor becomes 2 and the numerals
    // run 0, 40 and on to 240.
    while (numeralsNeeded / factor > markCount / 2)
        factor *= 2;

    const int numeralStep = step * factor;
    for (int index = 0; index < markCount; ++index) {
        const Mark& mark = marks[index];
        // A mark is worth half a numeral step: on that scale index 13 stands for 260, a share of
        // 1, and index 14 is hidden.
        const float share = static_cast<float>(index * numeralStep) / 2 / fullValue;
        const bool isOnScale = share <= 1;
        const auto turn = host::Quaternion::Euler(0, 0, startAngle - sweep * (isOnScale ? share : 0));
        mark.tick->Owner().SetActive(isOnScale);
        mark.tick->Transform().SetLocalRotation(turn);
        if (mark.numeral) {
            // Only the position is turned, so the figures stay upright.
            const host::Vector3 place = turn * host::Vector3::up * numeralRadius;
            mark.numeral->Owner().SetActive(isOnScale);
            mark.numeral->RectTransform().SetAnchoredPosition({place.x, place.y});
            mark.numeral->SetText(fmt::format("{}", index / 2 * numeralStep));
        }
    }
}

} // namespace content
