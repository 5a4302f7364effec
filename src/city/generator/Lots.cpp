/*
 * Keeps a lot's length in its name: AddRow writes the number and Length parses it back, so the two
 * must agree on the format.
 */
#include "city/generator/Lots.h"

#include "host/system/Console.h"

#include <fmt/format.h>

#include <charconv>

namespace Carvik::lots {

using namespace host;

std::vector<Ref<SceneObject>> Under(std::span<const Ref<SceneObject>> markers) {
    std::vector<Ref<SceneObject>> found;
    for (const Ref<SceneObject>& marker : markers) {
        for (const Ref<Transform>& lot : marker->Transform().Children())
            found.emplace_back(lot->Owner());
    }
    return found;
}

SceneObject& Add(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& lot = *SceneObject::Create(std::move(name), parent.Transform());
    lot.Transform().SetLocalPositionAndRotation(place.position, Quaternion::Euler(0.0f, place.yaw, 0.0f));
    return lot;
}

SceneObject& AddRow(SceneObject& parent, float length, const Place& place) {
    return Add(parent, fmt::format("{:.7g}", length), place);
}

std::optional<float> Length(const SceneObject& lot, std::size_t prefixLength) {
    std::string_view text = lot.Name();
    text.remove_prefix(std::min(prefixLength, text.size()));
    // Drops a second point and all after it, so lots of equal length can still differ in name:
    // "12.5.001" is read as "12.5". With a single point the text stays whole.
    if (const std::size_t point = text.find('.'); point != std::string_view::npos)
        text = text.substr(0, text.find('.', point + 1));

    float length = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    // The number must use up the whole text, so "12m" is refused rather than read as 12. An empty
    // text and an infinite value are refused too.
    if (error == std::errc() && end == text.data() + text.size() && std::isfinite(length))
        return length;
    Console::Warning(fmt::format("The lot \"{}\" stays empty: its name must be its length in metres", lot.Name()),
                     lot.Name());
    return std::nullopt;
}

} // namespace Carvik::lots
