#pragma once

#include "city/traffic/CarvikWaypointsContainer.h"
#include "city/traffic/TrafficCar.h"
#include "city/traffic/TrafficSystem.h"
#include "content/meshes/Models.h"
#include "host/physics/BoxCollider.h"
#include "support/MathMatchers.h"
#include "support/WorldTest.h"

/// A test that lays out its own lanes on level ground.
class RoadsTest : public WorldTest {
protected:
    using Way = host::Ref<Carvik::CarvikWaypointsContainer>;

    enum class Lines { TwoWay, Single, Double };

    RoadsTest() { AddBox("Ground", {0, -0.5f, 0}, {2000, 1, 2000}); }

    static Way AddWay(const std::vector<host::Vector3>& points, Lines lines = Lines::TwoWay) {
        const Way way = Make<Carvik::CarvikWaypointsContainer>("Way");
        way->width = 2.5f;
        way->oneway = lines != Lines::TwoWay;
        way->doubleLine = lines == Lines::Double;
        for (const host::Vector3& point : points)
            content::AddObject("Waypoint", way->Transform(), point);
        return way;
    }

    /// A street from the crossing at the origin: side 1 leads away from it, and side 0 towards it.
    static Way AddArm(host::Vector3 direction) { return AddWay({direction * 12, direction * 22, direction * 200}); }

    static host::Ref<host::BoxCollider> AddBox(std::string name, host::Vector3 center, host::Vector3 size) {
        const auto box = content::AddObject(std::move(name), {}, center)->AddComponent<host::BoxCollider>();
        box->SetSize(size);
        return box;
    }

    /// Builds the network with a traffic system that places no cars.
    static void Link(int hand = 0) {
        const auto system = Make<Carvik::TrafficSystem>();
        system->SetEnabled(false);
        system->DeffineDirection(hand);
    }
};
