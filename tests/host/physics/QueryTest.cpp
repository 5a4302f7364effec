/*
 * Checks what rays, overlaps, terrain and the character controller find among colliders. Most
 * tests place shapes and query them at once, without running a step, because a query has to see
 * changes made just before it. Expected distances and points come from the geometry of the placed
 * shapes. The controller tests instead run many short frames and compare where the feet end up.
 */
#include "host/physics/PhysicsTest.h"

#include "host/graphics/MeshRenderer.h"
#include "host/physics/CharacterController.h"
#include "host/physics/SphereCollider.h"
#include "host/physics/Terrain.h"

namespace host {
namespace {

class QueryTest : public PhysicsTest {
protected:
    // Seven points and no triangles: the six tips and the centre, which lies inside and must not
    // affect the hull. Convex is set first, since a mesh without triangles has no surface to use
    // as it is.
    static Ref<MeshCollider> Octahedron(Vector3 position) {
        const auto hull = Place<MeshCollider>(position);
        hull->SetConvex(true);
        hull->SetMesh(Create<Mesh>(MeshData{
            {Vector3::left, Vector3::right, Vector3::up, Vector3::down, Vector3::forward, Vector3::back, {}}}));
        return hull;
    }
};

TEST_F(QueryTest, EveryShapeIsExactFarFromTheOriginAndFollowsItsScale) {
    // At 4000 units a float resolves only about a quarter of a millimetre, so a query that
    // calculates carelessly in world space would miss the tolerances below.
    const Vector3 place{4000.0f, 0.0f, 4000.0f};
    const Vector3 slant = Vector3::one.Normalized();
    const struct {
        std::function<Ref<Collider>()> make;
        Vector3 point, normal; // on the surface at twice the size
    } cases[] = {
        {[&] {
             return Box(place, {1000.0f, 1.0f, 1000.0f});
         },
         {321.0f, 1.0f, -77.0f},
         Vector3::up},
        {[&] { return Place<SphereCollider>(place); }, slant, slant},
        {[&] { return Place<CapsuleCollider>(place); }, {1.0f, 0.5f, 0.0f}, Vector3::right},
        {[&] { return Place<CapsuleCollider>(place); }, Vector3::up + slant, slant},
        {[&] { return Place<CapsuleCollider>(place); }, Vector3::down * 2.0f, Vector3::down},
        {[&] { return Octahedron(place); }, {1.0f, 0.5f, 0.5f}, slant},
    };
    for (const auto& [make, point, normal] : cases) {
        // Removes the shape of the previous case, which stood in the same place.
        NewWorld();
        const Ref<Collider> collider = make();
        collider->Transform().SetLocalScale(Vector3::one * 2.0f);
        // Three units out along the normal, so the ray must travel exactly 3; the shorter limit of
        // 2.99 further down must miss.
        const Vector3 outside = place + point + normal * 3.0f;
        const RaycastHit hit = Physics::Raycast(outside, -normal, std::numeric_limits<float>::max());
        EXPECT_EQ(hit.collider, collider);
        EXPECT_NEAR(hit.distance, 3.0f, 0.001f);
        EXPECT_THAT(hit.normal, IsNear(normal, 0.001f));
        EXPECT_FALSE(Physics::Raycast(outside, -normal, 2.99f));
        EXPECT_THAT(collider->ClosestPoint(outside), IsNear(place + point, 0.001f));

        // Half way between centre and surface. A ray that starts inside a shape does not hit it,
        // and the closest point is the starting point itself.
        const Vector3 inside = place + point * 0.5f;
        EXPECT_FALSE(Physics::Raycast(inside, normal));
        EXPECT_FALSE(Physics::Raycast(inside, -normal));
        EXPECT_EQ(collider->ClosestPoint(inside), inside);
    }
}

TEST_F(QueryTest, TrianglesAreHitFromTheFrontAndLeaveNoCracks) {
    const auto sheet = Sheet({}, 4, 4, 1.0f);
    // The negative scale mirrors the triangles and reverses their winding, yet the upper side must
    // stay the front.
    sheet->Transform().SetLocalScale({-2.0f, 1.0f, 3.0f});
    // In the sheet's own units these are a shared corner (1, 1), the middle of a diagonal (0.5,
    // 0.5) and a point on the edge between two rows (3.95, 2), where a ray could slip between
    // triangles.
    for (const Vector3 joint : {Vector3{-2.0f, 0.0f, 3.0f}, Vector3{-1.0f, 0.0f, 1.5f}, Vector3{-7.9f, 0.0f, 6.0f}}) {
        EXPECT_EQ(Physics::Raycast(joint + Vector3::up, Vector3::down).normal, Vector3::up);
        EXPECT_FALSE(Physics::Raycast(joint + Vector3::down, Vector3::up));
    }
    // Scaled, the sheet covers x from -8 to 0 and z from 0 to 12, so x is brought back to 0 and
    // the height to the sheet.
    EXPECT_EQ(sheet->ClosestPoint({5.0f, 1.0f, 2.0f}), (Vector3{0.0f, 0.0f, 2.0f}));
    EXPECT_EQ(sheet->WorldBounds().center, (Vector3{-4.0f, 0.0f, 6.0f}));
}

TEST_F(QueryTest, ChangesAreSeenByTheVeryNextRay) {
    const Car car = MakeCar();
    const auto hull = car.body->GetComponentInChildren<Collider>();
    const auto probe = [](float x) { return Physics::Raycast({x, 10.0f, 0.0f}, Vector3::down); };
    EXPECT_EQ(probe(0.0f).collider, hull);
    // The hit names the hull as its collider but the body's object as its transform.
    EXPECT_EQ(probe(0.0f).transform, &car.body->Transform());
    // At a height of 0.2 the line runs through both front wheels and just below the hull, which
    // starts at 0.25.
    EXPECT_FALSE(Physics::Linecast({-5.0f, 0.2f, 1.3f}, {5.0f, 0.2f, 1.3f})) << "wheels have no shape";

    hull->Transform().SetLocalPosition({10.0f, 0.0f, 0.0f});
    EXPECT_FALSE(probe(0.0f));
    car.body->Transform().SetPosition({10.0f, 0.0f, 0.0f});
    // The hull is 10 from a body that is itself at 10.
    EXPECT_TRUE(probe(20.0f));
    car.body->Owner().SetActive(false);
    EXPECT_FALSE(probe(20.0f));
    car.body->Owner().SetActive(true);
    EXPECT_EQ(probe(20.0f).body, car.body);
    DestroyNow(car.body);
    // Without the body the hull remains as a collider of its own, and hits now report its own
    // transform.
    EXPECT_EQ(probe(20.0f).transform, &hull->Transform());
    hull->Transform().SetLocalPosition({});
    EXPECT_TRUE(probe(10.0f));
}

TEST_F(QueryTest, PartsMovedOnARollingBodyAreSeenByTheNextRayAndStep) {
    Sheet({-50.0f, 0.0f, -50.0f}, 10, 10, 10.0f);
    const Car car = MakeCar();
    const auto hull = car.body->GetComponentInChildren<Collider>();
    RunAwake(car.body, 1.0);
    car.body->SetVelocity(car.body->Transform().Forward() * 2.0f);
    // Each step shows the body where it rolled to, and takes its parts along: a part moved afterwards must still be
    // moved in the simulation.
    RunAwake(car.body, 0.1);
    hull->Transform().SetLocalPosition({10.0f, 0.0f, 0.0f});
    const auto probe = [&](float x) {
        // Stops at a height of 1 above the car's origin: low enough to meet the hull's top at
        // 1.25, too short to reach the ground.
        return Physics::Raycast(car.body->Transform().TransformPoint({x, 10.0f, 0.0f}), Vector3::down, 9.0f);
    };
    EXPECT_FALSE(probe(0.0f));
    EXPECT_EQ(probe(10.0f).collider, hull);

    RunAwake(car.body, 0.1);
    Transform& wheel = car.wheels[0]->Transform();
    wheel.SetLocalPosition(wheel.LocalPosition() + Vector3::left * 0.5f);
    world->Step();
    // The contact point must follow the sideways move of half a unit, or the wheel would still be
    // simulated at its old mount.
    EXPECT_NEAR(car.wheels[0]->GroundHit().point.x, wheel.Position().x, 0.05f);
}

TEST_F(QueryTest, BatchesGiveTheNearestHitsThatMaskAndTriggerRuleAllow) {
    std::vector<Ref<Collider>> boxes;
    // The near faces lie at 7.5, 1.5, 5.5 and 3.5. The order is mixed so that results sorted by
    // distance can't be mistaken for results in order of creation.
    for (const float z : {8.0f, 2.0f, 6.0f, 4.0f})
        boxes.push_back(Box({0.0f, 0.0f, z}, Vector3::one));
    boxes[1]->SetTrigger(true);
    boxes[3]->Owner().SetLayer(31);
    EXPECT_EQ(Physics::Raycast({}, Vector3::forward).collider, boxes[1]);

    // The first direction is seven long, but distances are still measured in world units. The NaN
    // ray finds nothing and must not spoil the others.
    const RaycastCommand rays[] = {{{}, Vector3::forward * 7.0f},
                                   {{}, Vector3::forward, 100.0f, ~LayerMask::Of(31), Triggers::Ignore},
                                   {{}, {0.0f, std::nanf(""), 1.0f}}};
    // Three slots for each of the three rays; unused ones keep a distance of 0.
    std::array<RaycastHit, 9> hits;
    Physics::RaycastBatch(rays, hits, 3);
    std::vector<float> distances;
    for (const RaycastHit& hit : hits)
        distances.push_back(hit.distance);
    // The first ray drops its fourth and farthest hit. The second skips the trigger at 1.5 and
    // layer 31 at 3.5, which leaves 5.5 and 7.5.
    EXPECT_THAT(distances, testing::ElementsAre(1.5f, 3.5f, 5.5f, 5.5f, 7.5f, 0.0f, 0.0f, 0.0f, 0.0f));
    // Four hits for three rays need twelve slots, and there are nine.
    EXPECT_THROW(Physics::RaycastBatch(rays, hits, 4), std::invalid_argument);
}

TEST_F(QueryTest, SphereOverlapsWhatItTouchesAndNotMerelyItsBox) {
    const auto sheet = Sheet({-2.0f, -0.9f, -2.0f}, 4, 4, 1.0f);
    // The nearest edge is at (0.8, 0.8), about 1.13 from the centre: outside the unit sphere,
    // though inside the cube around it.
    Box({1.3f, 1.3f, 0.0f}, Vector3::one);
    const auto around = Box({}, Vector3::one * 10.0f);
    around->SetTrigger(true);

    std::array<Ref<Collider>, 3> found;
    // The big box counts although the sphere lies wholly within it and touches none of its faces.
    EXPECT_EQ(Physics::OverlapSphere({}, 1.0f, found), 2);
    EXPECT_EQ(found[0], sheet);
    EXPECT_EQ(found[1], around);
    EXPECT_EQ(Physics::OverlapSphere({}, 1.0f, found, LayerMask::All(), Triggers::Ignore), 1);
    // The larger sphere reaches the three colliders, but the count stops at the room given.
    EXPECT_EQ(Physics::OverlapSphere({}, 5.0f, std::span(found).first(2)), 2);
}

TEST_F(QueryTest, TerrainIsSolidWhereItIsDrawnAndKnowsItsLayers) {
    const auto data = Create<TerrainData>(Vector3{40.0f, 10.0f, 20.0f});
    data->SetHeights(9, [](float x, float z) { return 3.0f + std::sin(x) + std::cos(z * x); });
    data->Paint({{"Grass", Color::green}, {"Gravel", Color::gray}}, 4, 2,
                [](int layer, float x, float) { return (x < 20.0f) == (layer == 0) ? 1.0f : 0.0f; });
    const auto object = SceneObject::Create("Hills");
    object->Transform().SetPosition({100.0f, 5.0f, 0.0f});
    Terrain::AddTo(*object, data, nullptr);

    // Compared with HeightAt and not with the formula, because the ground is straight between its
    // samples. The 5 is the object's own height.
    for (const auto& [x, z] : {std::pair(1.0f, 2.0f), std::pair(24.0f, 10.5f), std::pair(39.9f, 19.9f)})
        EXPECT_NEAR(Physics::Raycast({100.0f + x, 50.0f, z}, Vector3::down).point.y, 5.0f + data->HeightAt(x, z),
                    1e-4f);
    EXPECT_THAT(data->LayerWeights(1, 0)[0], 1.0f);
    // Weights belong to grid points: column 4 of 4 is at x = 40, in the gravel, and column 1 is at
    // x = 10, in the grass.
    EXPECT_THAT(data->LayerWeights(4, 2)[1], 1.0f);
    EXPECT_EQ(object->GetComponent<MeshRenderer>()->ShownMesh()->Colors().back(), Color::gray);
}

class CharacterControllerTest : public PhysicsTest {
protected:
    void Walk(Vector3 velocity, double seconds) {
        // SimpleMove is called once a frame, after the frame has run, just as a script would use
        // it.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            RunFrames(1, 1.0 / 60.0);
            walker->SimpleMove(velocity);
        }
    }
    // The controller's position is its middle, one unit above its feet.
    Vector3 Feet() const { return walker->Transform().Position() + Vector3::down; }

    Ref<CharacterController> walker = Place<CharacterController>({0.0f, 1.0f, 0.0f});
};

TEST_F(CharacterControllerTest, FallsUnderGravityAndLands) {
    Sheet({-5.0f, -10.0f, -5.0f}, 10, 10, 1.0f);
    Walk({}, 1.0);
    // Half of g times one second squared, about 4.9. The fall of 10 takes about 1.43 s, so it ends
    // within the next second.
    EXPECT_NEAR(Feet().y, -gravity / 2, 0.1f);
    EXPECT_FALSE(walker->IsGrounded());
    Walk({}, 1.0);
    EXPECT_THAT(Feet(), IsNear(Vector3{0.0f, -10.0f, 0.0f}, 0.01f));
    EXPECT_TRUE(walker->IsGrounded());
}

TEST_F(CharacterControllerTest, StepsOntoAKerbButSlidesAlongAWall) {
    Ground();
    Box({0.0f, 0.125f, 7.0f}, {100.0f, 0.25f, 10.0f});
    // Stands on the kerb and rises 0.4 above it, from z = 8: too high to step on to.
    Box({0.0f, 0.45f, 9.0f}, {100.0f, 0.4f, 2.0f});
    Walk({0.0f, 0.0f, 2.0f}, 2.0);
    EXPECT_THAT(Feet(), IsNear(Vector3{0.0f, 0.25f, 4.0f}, 0.1f));
    Walk({1.0f, 0.0f, 6.0f}, 3.0);
    // The wall stops the forward part half a unit short, at the walker's radius, while the
    // sideways part goes on for 1 x 3 units.
    EXPECT_THAT(Feet(), IsNear(Vector3{3.0f, 0.25f, 7.5f}, 0.05f));
}

TEST_F(CharacterControllerTest, WalksUpAndStandsOnAGentleSlopeButNotASteepOne) {
    Ground();
    // The gentle slope rises from z = 2 at 20 degrees, the steep one from z = -2 at 60 degrees the
    // other way.
    Ground({0.0f, 0.0f, 2.0f}, Quaternion::Euler(-20.0f, 0.0f, 0.0f));
    Ground({0.0f, 0.0f, -2.0f}, Quaternion::Euler(60.0f, 0.0f, 0.0f));
    Walk({0.0f, 0.0f, 3.0f}, 2.0);
    const Vector3 halt = Feet();
    // About four of the six units walked lie on the slope, and 4 x tan 20 is nearly 1.46. The
    // walker must then hold its place without sliding down.
    EXPECT_GT(halt.y, 1.2f);
    Walk({}, 2.0);
    EXPECT_THAT(Feet(), IsNear(halt, 0.01f));
    Walk({0.0f, 0.0f, -3.0f}, 5.0);
    // Fifteen units back lead down the gentle slope and against the steep one, where the walker
    // must stay at the foot.
    EXPECT_LT(Feet().y, 0.05f);
}

} // namespace
} // namespace host
