#pragma once

#include "host/math/Vector2.h"

#include <cstdint>
#include <span>
#include <vector>

namespace host {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// One finger, from the frame in which it lands to the frame in which it lifts. Pixels from the bottom left.
struct Touch {
    int id = 0; // positive, and never used again
    TouchPhase phase = TouchPhase::Began;
    Vector2 startPosition;
    Vector2 position;
    Vector2 movement; // since the last frame
};

/// The fingers on the screen, as of the start of this frame. Owned by `Devices`.
class Touchscreen {
public:
    /// Oldest first. A tap inside one frame begins in that frame and ends in the next.
    std::span<const Touch> Touches() const { return touches; }

    /// `finger` is the device's own number for it, which may be used again once it has lifted.
    void FeedDown(std::int64_t finger, Vector2 position);
    void FeedMove(std::int64_t finger, Vector2 position);
    void FeedUp(std::int64_t finger, Vector2 position);
    void ReleaseAll();
    void Latch();

private:
    struct Contact {
        std::int64_t finger = 0;
        Vector2 position;
        bool lifted = false;
        bool reported = false;
        Touch touch;
    };

    Contact* FindResting(std::int64_t finger);

    std::vector<Contact> contacts;
    std::vector<Touch> touches;
    int lastId = 0;
};

} // namespace host
