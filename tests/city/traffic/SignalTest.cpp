/*
 * Tests the traffic lights by which of their objects are active. The controllers are handed plain
 * objects, Active turns their states into a short text, and Watch adds up how long each text lasts
 * over one cycle. The last test does the same with the two layouts that depend on the hand of
 * traffic.
 */
#include "city/traffic/TFShiftHand2.h"
#include "city/traffic/TrafficLight.h"
#include "city/traffic/TrafficLights.h"
#include "city/traffic/TrafficLights2.h"
#include "support/WorldTest.h"

#include <map>

namespace {

using namespace Carvik;
using host::Ref;
using host::SceneObject;
using testing::ElementsAre;
using testing::Pair;

class SignalTest : public WorldTest {
protected:
    // The loop goes through pointers to the fields, so the new parts end up in the head itself.
    static Ref<TrafficLight> AddHead() {
        const auto head = Make<TrafficLight>();
        for (Ref<SceneObject>* part : {&head->Green, &head->Yellow, &head->Red, &head->Pedestrians, &head->StopCollider,
                                       &head->StopPedestrianCollider})
            *part = SceneObject::Create("Part", head->Transform());
        return head;
    }

    /// The letters of the objects that are active.
    static std::string Active(std::initializer_list<std::pair<const char*, Ref<SceneObject>>> objects) {
        // Letters follow the order of the list, so the same state gives the same key each time.
        std::string letters;
        for (const auto& [letter, object] : objects)
            if (object->ActiveSelf())
                letters += letter;
        return letters;
    }

    /// The seconds that each look lasts in one whole cycle.
    std::map<std::string, int> Watch(int cycleSeconds, const std::function<std::string()>& look) {
        // Skips the start and puts the looks half a second off the whole seconds, clear of any
        // switch that falls on one.
        RunSeconds(4.5, 0.25);
        std::map<std::string, int> seconds;
        for (int second = 0; second < cycleSeconds; ++second) {
            // A state that returns later in the cycle adds to the same entry, so the result holds
            // total times, not single stretches.
            ++seconds[look()];
            RunSeconds(1, 0.25);
        }
        return seconds;
    }
};

TEST_F(SignalTest, EachDirectionHasItsGreenInTurnAndOnlyGreenOpensTheLane) {
    const auto controller = Make<TrafficLights2>();
    controller->trafficLight_N = AddHead();
    controller->trafficLight_E = AddHead();
    const auto show = [](const TrafficLight& head) {
        return Active({{"G", head.Green},
                       {"Y", head.Yellow},
                       {"R", head.Red},
                       {"P", head.Pedestrians},
                       {"c", head.StopCollider},
                       {"p", head.StopPedestrianCollider}});
    };

    // The map sorts by text, so the entries are not in order of time. Their seconds add up to the
    // full cycle: 17 + 14 + 17 + 5 + 5 = 58. The letter c, the stop for cars, is missing only
    // beside G.
    EXPECT_THAT(
        Watch(58, [&] { return show(*controller->trafficLight_N) + " " + show(*controller->trafficLight_E); }),
        ElementsAre(Pair("Gp Rcp", 17), Pair("Pc Pc", 14), Pair("Rcp Gp", 17), Pair("Rcp Ycp", 5), Pair("Ycp Rcp", 5)));
}

TEST_F(SignalTest, TheOlderControllerSwitchesWholeSets) {
    TrafficLights::TrafficLightState& sets = Make<TrafficLights>()->tState;
    for (Ref<SceneObject>* set : {&sets.t31, &sets.t13, &sets.t21, &sets.t12, &sets.t11, &sets.stop31, &sets.stop13})
        *set = SceneObject::Create("Set");
    const auto show = [&] {
        return Active({{"11", sets.t11},
                       {"12", sets.t12},
                       {"13", sets.t13},
                       {"21", sets.t21},
                       {"31", sets.t31},
                       {" stop13", sets.stop13},
                       {" stop31", sets.stop31}});
    };

    // Stop 13 lifts only while set 31 shows, and stop 31 only while set 13 does; in the changes
    // between them both stay. The times add up to 14 + 3 + 16 + 3 + 16 = 52.
    EXPECT_THAT(Watch(52, show),
                ElementsAre(Pair("11 stop13 stop31", 14), Pair("12 stop13 stop31", 3), Pair("13 stop13", 16),
                            Pair("21 stop13 stop31", 3), Pair("31 stop31", 16)));
}

TEST_F(SignalTest, TheHandOfTrafficChoosesTheLayout) {
    const auto switcher = Make<TFShiftHand2>();
    switcher->rightHandObjects = Make<TrafficLights2>();
    switcher->leftHandObjects = Make<TrafficLights2>();
    const auto layoutFor = [&](int hand) {
        switcher->RightHand(hand);
        return Active({{"right", switcher->rightHandObjects->Owner()}, {"left", switcher->leftHandObjects->Owner()}});
    };

    // Hand 2 comes between the valid ones to show that an unknown hand turns both layouts off and
    // that a later valid hand brings its own back.
    EXPECT_EQ(layoutFor(1), "left");
    EXPECT_EQ(layoutFor(2), "");
    EXPECT_EQ(layoutFor(0), "right");
}

} // namespace
