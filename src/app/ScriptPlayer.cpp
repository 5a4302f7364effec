/*
 * Plays an input script against game time: events that are due are fed to the input devices, and
 * screenshots that are due are handed to the caller as paths. Each list has an index that only
 * moves forward, so the lists must be in order of time; a cue that is not due yet holds back those
 * after it.
 */
#include "app/ScriptPlayer.h"

#include "host/graphics/Screen.h"
#include "host/input/Devices.h"
#include "host/scene/Scene.h"
#include "host/scene/Time.h"
#include "host/system/Console.h"
#include "host/ui/RectTransform.h"

#include <fmt/format.h>

#include <algorithm>

namespace app {
namespace {

using host::Devices;

constexpr std::int64_t clickFinger = -2; // neither one of the script's own fingers, nor the mouse acting as one
constexpr int framesToDeliver = 2;       // the up of a tap comes a frame after its down

// Objects of that name without a `RectTransform` are passed over; the result is empty when none
// has one.
host::Ref<host::RectTransform> FindElement(std::string_view name) {
    for (const host::Ref<host::SceneObject> object : host::Scene::FindAll(name))
        if (const auto element = object->GetComponent<host::RectTransform>())
            return element;
    return {};
}

} // namespace

// The gamepad is added only for a script that uses one. `Feed` for a `PadEvent` relies on this and
// does not check the pointer.
ScriptPlayer::ScriptPlayer(InputScript played) : script(std::move(played)) {
    if (std::ranges::any_of(script.events, [](const auto& cue) { return std::holds_alternative<PadEvent>(cue.what); }))
        gamepad = &Devices::Current().AddGamepad("Input script");
}

void ScriptPlayer::FeedDueEvents() {
    for (; nextEvent < script.events.size() && host::Time::Reached(script.events[nextEvent].time); ++nextEvent) {
        std::visit([this](const auto& event) { Feed(event); }, script.events[nextEvent].what);
        // An event fed in frame 10 keeps the player from finishing before frame 12.
        settledFrame = host::Time::FrameCount() + framesToDeliver;
    }
}

// Gives one path for each call, so shots that share a time take several calls.
std::optional<std::filesystem::path> ScriptPlayer::TakeDueScreenshot() {
    if (nextScreenshot == script.screenshots.size() || !host::Time::Reached(script.screenshots[nextScreenshot].time))
        return std::nullopt;
    return script.screenshots[nextScreenshot++].what;
}

bool ScriptPlayer::IsFinished() const {
    return nextEvent == script.events.size() && nextScreenshot == script.screenshots.size() &&
           host::Time::FrameCount() >= settledFrame;
}

void ScriptPlayer::Feed(const KeyEvent& event) {
    Devices::Current().Keyboard().Feed(event.key, event.down);
}

void ScriptPlayer::Feed(const PadEvent& event) {
    gamepad->Feed(event.control, event.value);
}

void ScriptPlayer::Feed(const TouchEvent& event) {
    host::Touchscreen& touchscreen = Devices::Current().Touchscreen();
    // The far edges belong to the last pixels.
    const host::Vector2 screen = host::Screen::Size();
    // On a screen 1280 wide, 0.5 becomes 640, and 1 becomes 1279 rather than 1280.
    const host::Vector2 position = Min(Scale(event.place, screen), screen - host::Vector2::one);
    switch (event.action) {
    case TouchEvent::Action::Down:
        return touchscreen.FeedDown(event.finger, position);
    case TouchEvent::Action::Move:
        return touchscreen.FeedMove(event.finger, position);
    case TouchEvent::Action::Up:
        return touchscreen.FeedUp(event.finger, position);
    }
}

/// A tap in the middle of the element. Unlike the mouse, a finger leaves nothing behind, and several can tap at once.
void ScriptPlayer::Feed(const ClickEvent& event) {
    const host::Ref<host::RectTransform> element = FindElement(event.object);
    if (!element) {
        // The index moves on only after the feed, so it still points at this cue and gives its
        // line. The script continues, but the logged error makes a headless run fail unless a
        // signal ends it.
        host::Console::Error(fmt::format("{}:{}: no interface element named \"{}\" is showing", script.name,
                                         script.events[nextEvent].line, event.object));
        return;
    }
    const host::Layout layout = element->Layout();
    const host::Vector2 middle = layout.ToScreen(layout.rect.Center());
    Devices::Current().Touchscreen().FeedDown(clickFinger, middle);
    Devices::Current().Touchscreen().FeedUp(clickFinger, middle);
}

} // namespace app
