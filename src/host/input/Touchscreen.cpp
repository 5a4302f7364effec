/*
 * Turns finger events into touches with a phase for each frame. Events only edit contacts; Latch
 * then derives each phase and movement and rebuilds the touches that readers see.
 */
#include "host/input/Touchscreen.h"

namespace host {

void Touchscreen::FeedDown(std::int64_t finger, Vector2 position) {
    // A number that lands again without lifting ends its earlier contact, so at most one resting
    // contact has any number.
    if (Contact* earlier = FindResting(finger))
        earlier->lifted = true;
    contacts.push_back({.finger = finger,
                        .position = position,
                        .touch = {.id = ++lastId, .startPosition = position, .position = position}});
}

void Touchscreen::FeedMove(std::int64_t finger, Vector2 position) {
    if (Contact* contact = FindResting(finger))
        contact->position = position;
}

void Touchscreen::FeedUp(std::int64_t finger, Vector2 position) {
    if (Contact* contact = FindResting(finger)) {
        contact->position = position;
        contact->lifted = true;
    }
}

void Touchscreen::ReleaseAll() {
    for (Contact& contact : contacts)
        contact.lifted = true;
}

void Touchscreen::Latch() {
    // Ended was reported in the previous frame, so the contact can go now.
    std::erase_if(contacts, [](const Contact& contact) { return contact.touch.phase == TouchPhase::Ended; });

    touches.clear();
    for (Contact& contact : contacts) {
        Touch& touch = contact.touch;
        touch.movement = contact.position - touch.position;
        touch.position = contact.position;
        // The first report keeps Began even if the finger has already lifted; the next Latch then
        // reports Ended.
        if (!contact.reported)
            contact.reported = true;
        else if (contact.lifted)
            touch.phase = TouchPhase::Ended;
        else
            touch.phase = touch.movement == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
        touches.push_back(touch);
    }
}

// Lifted contacts are skipped, so late events cannot alter them.
Touchscreen::Contact* Touchscreen::FindResting(std::int64_t finger) {
    for (Contact& contact : contacts)
        if (contact.finger == finger && !contact.lifted)
            return &contact;
    return nullptr;
}

} // namespace host
