/*
 * Turns the touches of a step into enter, stay and exit calls. Merge walks the new touches and the
 * former pairs side by side, which needs the touches in ascending order of their keys, and then
 * each side of each pair is told in turn. Which call a side gets follows from its own `knows` and
 * the pair's `touching`. Callbacks may end touches meanwhile, so both are looked at again along
 * the way.
 */
#include "host/physics/TouchDispatcher.h"

#include "host/physics/Collider.h"
#include "host/physics/RigidBody.h"
#include "host/scene/Script.h"

namespace host {

namespace {

using simulation::ToHost;

// These four tables are indexed by Phase and must keep its order.
constexpr std::array contactCallbacks{Callback::ContactEnter, Callback::ContactStay, Callback::ContactExit};
constexpr std::array contactMethods{&Script::OnContactEnter, &Script::OnContactStay, &Script::OnContactExit};
constexpr std::array triggerCallbacks{Callback::TriggerEnter, Callback::TriggerStay, Callback::TriggerExit};
constexpr std::array triggerMethods{&Script::OnTriggerEnter, &Script::OnTriggerStay, &Script::OnTriggerExit};

/// The scripts on the collider's object hear of its touches, and so do those on its body's.
template <class Call>
void NotifyOwners(const Collider& collider, Ref<RigidBody> body, Callback callback, Call call) {
    Notify(collider.Owner(), callback, call);
    // A collider on the body's own object would otherwise be told twice.
    if (body && &body->Owner() != &collider.Owner())
        Notify(body->Owner(), callback, call);
}

} // namespace

void TouchDispatcher::Dispatch(std::span<const simulation::Touch> touches, std::span<const ContactPoint> points) {
    Merge(touches, points);
    // EndTouchesOf, called from a callback, changes pairs in place and never adds or removes any,
    // so this loop stays valid.
    for (Pair& pair : pairs) {
        Tell(pair, 0);
        Tell(pair, 1);
    }
}

void TouchDispatcher::Merge(std::span<const simulation::Touch> touches, std::span<const ContactPoint> points) {
    std::swap(pairs, formerPairs);
    pairs.clear();
    auto former = formerPairs.begin();
    // A former pair that still touched is carried over once as ended, so that its exit is sent;
    // one that had already ended is dropped.
    const auto endFormer = [&] {
        if (former->touching)
            pairs.push_back(
                {.key = former->key, .sides = former->sides, .isTrigger = former->isTrigger, .touching = false});
    };

    for (const simulation::Touch& touch : touches) {
        // A touch without contact points is treated as a trigger's.
        const bool isTrigger = touch.pointCount == 0;
        bool goesOn = false;
        // With former keys (1,2) and (1,5) and new ones (1,5) and (2,3), the first ends, the
        // second goes on and the third begins. A pair that changed between trigger and contact
        // ends as the one and begins as the other.
        for (; former != formerPairs.end() && former->key <= touch.Key(); ++former) {
            if (former->touching && former->key == touch.Key() && former->isTrigger == isTrigger)
                goesOn = true;
            else
                endFormer();
        }
        const auto side = [&](const simulation::Fixture* fixture) {
            return Side{fixture->collider, fixture->collider->body, goesOn};
        };
        pairs.push_back({touch.Key(),
                         {side(touch.first), side(touch.second)},
                         isTrigger,
                         true,
                         points.subspan(touch.firstPoint, touch.pointCount),
                         ToHost(touch.relativeVelocity),
                         ToHost(touch.impulse)});
    }
    // Whatever sorts after the last touch has ended too.
    for (; former != formerPairs.end(); ++former)
        endFormer();
}

void TouchDispatcher::EndTouchesOf(const Collider& collider) {
    for (Pair& pair : pairs) {
        if (pair.key.first != collider.Serial() && pair.key.second != collider.Serial())
            continue;
        // Cleared before telling, so that both calls below can send nothing but an exit.
        pair.touching = false;
        Tell(pair, 0);
        Tell(pair, 1);
    }
}

void TouchDispatcher::Tell(Pair& pair, int side) {
    // The flag changes before anything is sent. If side 0 ends the touch in its enter callback, it
    // is already marked and gets its exit, while side 1, not yet told, hears of neither.
    const bool knew = std::exchange(pair.sides[side].knows, pair.touching);
    if (pair.touching)
        Send(pair, side, knew ? Phase::Stay : Phase::Enter);
    else if (knew)
        Send(pair, side, Phase::Exit);
}

void TouchDispatcher::Send(const Pair& pair, int side, Phase phase) {
    const Side& own = pair.sides[side];
    const Side& other = pair.sides[1 - side];
    if (!own.collider || !other.collider)
        return;
    const auto index = static_cast<std::size_t>(phase);
    // An earlier script may have ended the touch; the later ones have then heard of that, and must hear no more.
    const auto stillHolds = [&] { return other.collider && (pair.touching || phase == Phase::Exit); };

    if (pair.isTrigger) {
        NotifyOwners(*own.collider, own.body, triggerCallbacks[index], [&](Script& script) {
            if (stillHolds())
                (script.*triggerMethods[index])(*other.collider);
        });
        return;
    }

    Contact contact{own.collider, other.collider, other.body,
                    other.body ? other.body->Transform() : other.collider->Transform()};
    // An exit reads no points and leaves `sidePoints` alone. It can therefore be sent from within
    // another contact's callback without spoiling the points that one is using, and also after the
    // step's points are gone.
    if (phase != Phase::Exit) {
        // The vectors are stored as side 0 sees them; for side 1 a normal of (0, 1, 0) becomes (0,
        // -1, 0).
        const float sign = side == 0 ? 1.0f : -1.0f;
        sidePoints.clear();
        for (const ContactPoint& point : pair.points)
            sidePoints.push_back({point.point, point.normal * sign});
        contact.points = sidePoints;
        contact.relativeVelocity = pair.relativeVelocity * sign;
        contact.impulse = pair.impulse * sign;
    }
    NotifyOwners(*own.collider, own.body, contactCallbacks[index], [&](Script& script) {
        if (stillHolds())
            (script.*contactMethods[index])(contact);
    });
}

} // namespace host
