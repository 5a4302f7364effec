/*
 * Runs the immediate-mode interface. Each pass empties the item list and lets scripts refill it,
 * while the grip of one pointer carries over between passes. `Pointers` takes, moves and lifts
 * that grip between the calls that draw, and buttons and windows respond when they are next
 * described. A press is tested against the items of the last pass. Screen points are flipped to
 * page coordinates as they enter the grip, and areas are flipped back as they become items.
 */
#include "host/ui/Overlay.h"

#include "host/graphics/Screen.h"
#include "host/scene/World.h"
#include "host/scene/WorldLocal.h"
#include "host/ui/Pointers.h"

#include <algorithm>

namespace host {
namespace {

constexpr Color windowColor{0.05f, 0.06f, 0.08f, 0.55f};
constexpr Color buttonColor{0.25f, 0.27f, 0.3f, 0.85f};
constexpr Color heldButtonColor{0.45f, 0.5f, 0.55f, 0.95f};
constexpr Color edgeColor{1, 1, 1, 0.3f};

/// The pointer that is down on the overlay. Its points are measured from the top left.
struct Grip {
    Vector2 start;
    Vector2 position;
    bool fresh = true; // nothing has claimed it, and no pass has ended since it went down
    // A lifted grip stays until the next pass ends, so that a button can still see the release.
    bool lifted = false;
    std::optional<int> draggedWindow;
    Vector2 offsetInWindow;
};

struct OpenWindow {
    int id;
    Rect area;
};

struct State {
    std::vector<Overlay::Item> items; // the first `count` are in use; the rest keep their memory
    std::size_t count = 0;
    Color tint = Color::white;
    std::optional<OpenWindow> window;
    std::optional<Grip> grip;
};

WorldLocal<State> state;

Vector2 FromTop(Vector2 screenPoint) {
    return {screenPoint.x, Screen::Size().y - screenPoint.y};
}

Rect OnPage(Rect area) {
    const Vector2 origin = state->window ? state->window->area.Min() : Vector2{};
    return Rect::FromMinMax(origin + area.Min(), origin + area.Max());
}

void Add(Rect pageArea, Color panelColor, std::string_view text, const Overlay::LabelStyle& style) {
    // Grows only when every kept item is in use; otherwise an old one is overwritten, field by
    // field.
    if (state->count == state->items.size())
        state->items.emplace_back();
    Overlay::Item& item = state->items[state->count++];
    // The largest y on the page is the bottom edge, which becomes the smallest y on the screen. On
    // a screen 1080 high, an area at y 100 with height 50 lands at 930.
    item.screenRect = {pageArea.x, FromTop(pageArea.Max()).y, pageArea.width, pageArea.height};
    item.panelColor = panelColor * state->tint;
    item.edgeColor = panelColor.a > 0 ? edgeColor * state->tint : Color::clear;
    item.text = text;
    item.style = style;
    item.style.color = style.color * state->tint;
}

/// Keeps the window on the screen, from where it could not be fetched back.
Rect Dragged(Rect area, const Grip& grip) {
    // The upper limit is applied before zero, so a window larger than the screen keeps its top
    // left corner in view. On a screen 800 wide, a window 300 wide that is dragged to 680 stops at
    // 500.
    const Vector2 corner = Max(Min(grip.position - grip.offsetInWindow, Screen::Size() - area.Size()), Vector2{});
    return {corner.x, corner.y, area.width, area.height};
}

} // namespace

void Overlay::RunPass() {
    Pointers::Start();
    state->count = 0;
    state->tint = Color::white;
    World::RunOverlayPass();

    std::optional<Grip>& grip = state->grip;
    // A release is thus seen by one pass only, and a press can be claimed for dragging only in the
    // first pass after it.
    if (grip && grip->lifted)
        grip.reset();
    else if (grip)
        grip->fresh = false;
}

std::span<const Overlay::Item> Overlay::Items() {
    return std::span(state->items).first(state->count);
}

Color Overlay::Tint() {
    return state->tint;
}

void Overlay::SetTint(Color value) {
    state->tint = value;
}

void Overlay::Label(Rect area, std::string_view text, const LabelStyle& style) {
    Add(OnPage(area), Color::clear, text, style);
}

bool Overlay::Button(Rect area, std::string_view text) {
    const Rect pageArea = OnPage(area);
    std::optional<Grip>& grip = state->grip;
    // The start of the press decides which button it belongs to, so sliding onto another button
    // does not work that one.
    const bool grabbed = grip && !grip->draggedWindow && pageArea.Contains(grip->start);
    // Claims the press, so that a drag area described later in this pass cannot take it as well.
    if (grabbed)
        grip->fresh = false;

    const bool held = grabbed && pageArea.Contains(grip->position);
    Add(pageArea, held ? heldButtonColor : buttonColor, text, {.alignment = Anchor::center});
    // Letting go outside the button is no click, since `held` needs the current position inside.
    return held && grip->lifted;
}

Rect Overlay::Window(int id, Rect area, const std::function<void(int)>& content, std::string_view title) {
    // The moved area is not stored here. The caller has to pass the returned area in the next
    // pass, or the window jumps back once the drag ends.
    if (state->grip && state->grip->draggedWindow == id)
        area = Dragged(area, *state->grip);
    Add(area, windowColor, title, {.alignment = Anchor::top});

    // Closes the window even if `content` throws, so later areas are not measured from its corner.
    struct Closer {
        ~Closer() { state->window.reset(); }
    } closer;
    state->window = {id, area};
    content(id);
    return area;
}

void Overlay::DragWindow(Rect area) {
    std::optional<Grip>& grip = state->grip;
    const std::optional<OpenWindow>& window = state->window;
    if (!window || !grip || !grip->fresh || !window->area.Contains(grip->start) || !OnPage(area).Contains(grip->start))
        return;
    grip->fresh = false;
    grip->draggedWindow = window->id;
    // Keeps the same point of the window under the pointer, so that it does not jump when the drag
    // begins.
    grip->offsetInWindow = grip->start - window->area.Min();
}

// Plain labels have a clear panel and let the pointer through to what lies below.
bool Overlay::Grab(Vector2 screenPoint) {
    const auto catches = [&](const Item& item) {
        return item.panelColor.a > 0 && item.screenRect.Contains(screenPoint);
    };
    if ((state->grip && !state->grip->lifted) || std::ranges::none_of(Items(), catches))
        return false;
    state->grip = Grip{.start = FromTop(screenPoint), .position = FromTop(screenPoint)};
    return true;
}

// Needs a grip, as `LetGo` does: `Pointers` calls both only for a pointer that `Grab` accepted.
void Overlay::MoveGrip(Vector2 screenPoint) {
    state->grip->position = FromTop(screenPoint);
}

void Overlay::LetGo() {
    state->grip->lifted = true;
}

} // namespace host
