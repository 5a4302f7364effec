/*
 * Checks what the wheels leave and show: ground marks, smoke, the effects of a burst tire, and the
 * blur of a fast rim. The mark tests either drive a spawned car or lay marks directly through a
 * wheel's effects sheet, then follow their meshes to see which survive the limits per wheel and
 * for the world. Removal takes effect in later frames, so these tests run a frame or two before
 * they look. The blur tests build on the same fixture, add a camera that moves with the car, and
 * read the draws queued in the current frame.
 */
#include "vehicle/VehicleTest.h"

#include "content/Grounds.h"

#include "vehicle/catalogue/VehicleTireCompound.h"
#include "vehicle/effects/VehicleWheelMark.h"
#include "vehicle/effects/VehicleWheelSpin.h"
#include "vehicle/effects/WheelVFXSheet.h"
#include "vehicle/physics/modules/StabilityModule.h"
#include "vehicle/physics/wheel/VehicleGroundMapper.h"
#include "vehicle/physics/wheel/VehicleWheel.h"

#include "host/graphics/Camera.h"
#include "host/graphics/Graphics.h"
#include "host/graphics/Material.h"
#include "host/graphics/Mesh.h"
#include "host/graphics/MeshRenderer.h"
#include "host/graphics/ParticleSystem.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/RigidBody.h"

namespace {

using namespace testing;
using host::Graphics;
using host::Ref;
using host::Vector3;
using Trevant::Core::VehicleWheel;
using Trevant::Core::WheelVFXSheet;
using Trevant::VFX::VehicleWheelMark;
using Trevant::VFX::VehicleWheelSpin;

// A plain function, so that it can be handed to the algorithms below. The handle turns false once
// its mesh is destroyed, which is how the tests see that a mark has gone.
bool IsAlive(const Ref<host::Mesh>& mesh) {
    return static_cast<bool>(mesh);
}

class WheelEffectsTest : public VehicleTest {
protected:
    VehicleWheel& Wheel() const { return *car->RearRightWheels().at(0)->Instance; }
    // A reference into the wheel's own list, so it mustn't be kept beyond the wheel. Calling
    // back() on it needs at least one mark.
    const std::vector<Ref<VehicleWheelMark>>& Marks() const { return Wheel().vfx->GroundMarks(); }

    // Gives null if the wheel has no such effect at the moment, which the burst tests use to see
    // that one has been removed.
    Ref<host::ParticleSystem> Effect(std::string_view name) const {
        const auto object = Wheel().Transform().Find("VisualEffects")->Find(name);
        return object ? object->GetComponent<host::ParticleSystem>() : nullptr;
    }

    void SowGrass() { content::MapGround(*ground, {content::Ground::Grass}); }

    void Cruise(float metresPerSecond, double seconds) {
        // The condition is never met, so this runs for the full time and sets the velocity again
        // at every check. Drag and brakes therefore can't slow the car, and any sideways or
        // vertical motion is wiped out.
        RunUntil(
            [&] {
                car->Rigidbody()->SetVelocity(Vector3::forward * metresPerSecond);
                return false;
            },
            seconds);
    }

    /// Lays a mark where the wheel stands, and returns its mesh. Anchors of no opacity are laid however close.
    static Ref<host::Mesh> LayMark(VehicleWheel& wheel, int updates, float opacity = 1) {
        wheel.vfx->AddGroundMark();
        for (int update = 0; update < updates; ++update)
            wheel.vfx->UpdateGroundMark(opacity);
        // Taken while the mark is still being laid and is the last of the list.
        const Ref<VehicleWheelMark> mark = wheel.vfx->GroundMarks().back();
        wheel.vfx->EndGroundMark();
        return mark->filter->SharedMesh();
    }
    Ref<host::Mesh> LayMark(int updates) { return LayMark(Wheel(), updates); }

    void SpinTheWheels() {
        BurnOut();
        // Gives up after two seconds without a word, so the tests that follow must check for the
        // effect of the slip themselves.
        RunUntil([&] { return Wheel().TotalSlip() > 0.9f; }, 2);
    }
};

TEST_F(WheelEffectsTest, LockedWheelLeavesAStripOfItsOwnWidthJustAboveAnyRoad) {
    // The mark is the child of a ground that shears whatever is put under it.
    ground->Transform().SetEulerAngles({0, 35, 0});
    ground->Transform().SetLocalScale({3, 1, 0.5f});
    Spawn();
    Cruise(15, 1);
    const float x = Wheel().Transform().Position().x;
    Press(Key::Space);
    RunSeconds(1);
    Release(Key::Space);
    // Rolling on without the brake ends the mark, so that its faded tail can be checked too.
    Cruise(10, 0.5);

    const Ref<VehicleWheelMark> mark = Marks().back();
    ASSERT_GT(mark->AnchorsCount(), 20);
    EXPECT_EQ(mark->Transform().Parent(), &ground->Transform());
    const host::Mesh& mesh = *mark->filter->SharedMesh();
    ASSERT_EQ(mesh.VertexCount(), 4 * mark->AnchorsCount());
    const auto corner = [&](int vertex) { return mark->Transform().TransformPoint(mesh.Vertices()[vertex]); };

    // An anchor has four vertices and six indices, so slot 1 starts at vertex 4 and index 6. Slot
    // 0 is left out, and the length below is measured from slot 1 as well.
    for (int slot = 1; slot < mark->AnchorsCount(); ++slot) {
        const int first = 4 * slot;
        const auto index = mesh.Triangles().begin() + 6 * slot;
        EXPECT_NEAR(Distance(corner(first), corner(first + 1)), Wheel().Width(), 0.005f);
        EXPECT_NEAR(corner(first).x, x - Wheel().Width() / 2, 0.1f);
        // Measured in the world, so the ground's turn and uneven scale must have been cancelled
        // out. The strip lies 0.02 above the road.
        EXPECT_NEAR(corner(first).y, 0.02f, 1e-3f);
        // The first triangle of the slot must face upwards, or the strip wouldn't be seen from
        // above.
        EXPECT_GT(Cross(corner(index[1]) - corner(index[0]), corner(index[2]) - corner(index[0])).y, 0);
    }
    const float length = Distance(corner(4), corner(mesh.VertexCount() - 2));
    // The mark's length is counted in repeats of its texture: the world length times the ground's
    // tiling.
    EXPECT_NEAR(mark->MarkLength(), length * mark->Ground().MarkMaterialTiling(), 0.1f);
    // Opacity starts at 0, is full halfway along and returns to 0, so neither end is cut off
    // sharply.
    EXPECT_EQ(mesh.Colors()[4].a, 0);
    EXPECT_EQ(mesh.Colors()[mesh.VertexCount() / 2].a, 1);
    EXPECT_EQ(mesh.Colors().back().a, 0);
}

TEST_F(WheelEffectsTest, WheelspinMarksAtOnceButSmokesOnlyWhenTheTireIsHot) {
    Spawn();
    // A tire is hot at the mean extremum slip of its curves, so the time to smoke is the compound's: these are its
    // defaults, not the shipped tuning.
    Settings().AddTireCompound(std::make_shared<Trevant::Base::VehicleTireCompound>("Plain"));
    ASSERT_EQ(Settings().TireCompounds().back()->Name(), "Plain");
    // The compound is chosen by index, and the new one is the last, hence the size less one. The
    // checks before and after make sure that the tires really use it.
    for (const auto& wheel : car->Wheels())
        wheel->Instance->SetTireCompoundIndex(static_cast<int>(Settings().TireCompounds().size()) - 1);
    ASSERT_EQ(Wheel().TireCompound()->Name(), "Plain");
    EXPECT_THAT(Marks(), IsEmpty());
    SpinTheWheels();
    EXPECT_THAT(Marks(), Not(IsEmpty()));
    // The time counts from the end of SpinTheWheels. The lower limit matters as much as the upper
    // one: smoke at once would mean that the tire's heat is ignored.
    EXPECT_THAT(RunUntil([&] { return Effect("AsphaltParticleEffect")->ParticleCount() > 0; }, 5), AllOf(Gt(2), Lt(3)));
}

TEST_F(WheelEffectsTest, GrassIsMarkedWithoutSlipAndWithoutParticlesToo) {
    SowGrass();
    for (const bool useParticles : {true, false}) {
        Settings().useParticleSystems = useParticles;
        // The second car is spawned 10 to the side, away from the track of the first.
        Spawn("Coupe", {useParticles ? 0.0f : 10.0f, 0, 0});
        const int standing = Marks().back()->AnchorsCount();
        RunSeconds(0.5);
        // A standing car already has a mark on grass, but it must not grow.
        EXPECT_EQ(Marks().back()->AnchorsCount(), standing);

        Cruise(15, 1);
        // The car covers about 15 metres in this second, so more than 40 anchors means that they
        // lie less than 0.4 metres apart.
        EXPECT_GT(Marks().back()->AnchorsCount(), 40);
        EXPECT_EQ(Marks().back()->renderer->SharedMaterial(), Settings().Grounds()[1].markMaterial);
        if (useParticles) {
            EXPECT_GT(Effect("GrassParticleEffect")->ParticleCount(), 0);
            EXPECT_FALSE(Effect("AsphaltParticleEffect")->IsPlaying());
        }
    }
}

TEST_F(WheelEffectsTest, FullMarkGivesWayToANewOne) {
    SowGrass();
    Spawn();
    const Ref<VehicleWheelMark> first = Marks().back();
    // Filled to five short of the limit with anchors of no opacity, which may lie on one spot. The
    // short drive below then fills the rest and has to begin a new mark.
    while (first->AnchorsCount() < VehicleWheelMark::mostAnchors - 5)
        first->AddMarkAnchor(Wheel(), 0);
    Cruise(15, 0.5);

    EXPECT_EQ(first->AnchorsCount(), 1024);
    EXPECT_NE(Marks().back(), first);
    EXPECT_GT(Marks().back()->AnchorsCount(), 10);
}

TEST_F(WheelEffectsTest, OldAndTinyMarksAreDestroyedWithTheirMeshes) {
    Spawn();
    // Initialised from left to right, so the tiny mark is laid first. It never gets any length and
    // is dropped for that reason, not for its age.
    const auto tiny = LayMark(0), oldest = LayMark(1), kept = LayMark(1);
    // With the oldest and the kept one this makes 33 marks of some length, one more than a wheel
    // may have, so just the oldest goes.
    for (int count = 0; count < 31; ++count)
        LayMark(1);
    RunFrames(2);
    EXPECT_FALSE(tiny);
    EXPECT_FALSE(oldest);
    EXPECT_TRUE(kept);
    EXPECT_EQ(ground->Transform().ChildCount(), 32);

    // The slot of one that something else has destroyed is used again.
    host::DestroyNow(Marks().back()->Owner());
    LayMark(1);
    RunFrames(2);
    EXPECT_TRUE(kept);
    EXPECT_EQ(Marks().size(), 32u);

    // A restart must not leave them behind, uncounted.
    car->Restart();
    RunFrames(2);
    EXPECT_FALSE(kept);
    EXPECT_EQ(ground->Transform().ChildCount(), 0);
}

TEST_F(WheelEffectsTest, MarksOutliveTheirCarButNotWithoutEnd) {
    constexpr int marksOfACar = 4 * WheelVFXSheet::mostMarks;
    // One car more than fit within the bound, so the last one is sure to exceed it.
    constexpr int cars = WheelVFXSheet::mostMarksInWorld / marksOfACar + 1;
    std::vector<Ref<host::Mesh>> meshes;
    for (int car = 0; car < cars; ++car) {
        Spawn("Coupe", {car * 3.0f, 0, 0});
        // The loop counter hides the member of the same name, hence this->car.
        for (const auto& wheel : this->car->Wheels())
            for (int count = 0; count < WheelVFXSheet::mostMarks; ++count)
                meshes.push_back(LayMark(*wheel->Instance, 1));
        host::Destroy(this->car->Owner());
        RunFrames(2);
        EXPECT_EQ(ground->Transform().ChildCount(), std::min((car + 1) * marksOfACar, WheelVFXSheet::mostMarksInWorld));
    }
    const auto kept = std::ranges::find_if(meshes, IsAlive);
    // The meshes are listed in the order they were laid, so the first survivor's index is the
    // number removed. It must equal the excess, and everything after it must be alive, which
    // proves that the oldest went first.
    EXPECT_EQ(kept - meshes.begin(), cars * marksOfACar - WheelVFXSheet::mostMarksInWorld);
    EXPECT_TRUE(std::all_of(kept, meshes.end(), IsAlive));
}

TEST_F(WheelEffectsTest, LongMarksReachTheWorldsBoundInFewerNumbers) {
    constexpr int fullMarks = WheelVFXSheet::mostAnchorsInWorld / VehicleWheelMark::mostAnchors;
    // If the full marks were more than one wheel may keep, the wheel's own limit would remove some
    // before the world's bound was reached.
    static_assert(fullMarks <= WheelVFXSheet::mostMarks);
    Spawn();
    std::vector<Ref<host::Mesh>> full;
    // Beginning and ending a mark add one anchor each, so two updates fewer than the limit fill it
    // exactly. No opacity, since the wheel stands still.
    for (int count = 0; count < fullMarks; ++count)
        full.push_back(LayMark(Wheel(), VehicleWheelMark::mostAnchors - 2, 0));
    ASSERT_EQ(full.back()->VertexCount(), 4 * VehicleWheelMark::mostAnchors);
    RunFrames(2);
    EXPECT_TRUE(std::ranges::all_of(full, IsAlive));

    // One more anchor anywhere is one too many, and the oldest of them all goes.
    const Ref<host::Mesh> shortMark = LayMark(*car->FrontLeftWheels().at(0)->Instance, 1);
    RunFrames(2);
    EXPECT_FALSE(full.front());
    EXPECT_TRUE(std::all_of(full.begin() + 1, full.end(), IsAlive));
    EXPECT_TRUE(shortMark);
}

TEST_F(WheelEffectsTest, ADestroyedCarEndsTheMarkItIsLaying) {
    // The end fades out as a lifted wheel's would; a mark of no length yet goes with the car.
    for (const auto& [updates, anchorsLeft] : {std::pair{0, 0}, {1, 3}}) {
        Spawn();
        Wheel().vfx->AddGroundMark();
        for (int update = 0; update < updates; ++update)
            Wheel().vfx->UpdateGroundMark(1);
        const Ref<VehicleWheelMark> mark = Marks().back();
        // At once, before a late pass could end the mark.
        host::DestroyNow(car->Owner());
        RunFrames(1);
        // The handle is tested first, as the mark may have been destroyed with the car.
        EXPECT_EQ(mark ? mark->AnchorsCount() : 0, anchorsLeft) << updates;
    }
}

TEST_F(WheelEffectsTest, BurstTirePuffsAndThenSparksAndScratches) {
    Spawn();
    SpinTheWheels();
    RunSeconds(0.5);
    // A trace of health is left so that the spinning itself wears it away, and the wheel goes
    // through its own burst within the next frames.
    Wheel().SetTireHealth(1e-6f);
    RunFrames(4);
    ASSERT_EQ(Wheel().TireHealth(), 0);

    EXPECT_GT(Effect("TireExplosionEffect")->ParticleCount(), 0);
    EXPECT_TRUE(Wheel().Transform().Find("VisualEffects")->Find("ExplosionForce"));
    RunSeconds(2);
    EXPECT_FALSE(Effect("TireExplosionEffect"));
    EXPECT_FALSE(Wheel().Transform().Find("VisualEffects")->Find("ExplosionForce"));

    const auto left = Effect("AsphaltDamageParticleEffect_1"), right = Effect("AsphaltDamageParticleEffect_2");
    // The two scratching effects sit at the edges of the tire, one wheel width apart and close to
    // the road.
    EXPECT_TRUE(left->IsPlaying() && right->IsPlaying());
    EXPECT_NEAR(right->Transform().LocalPosition().x - left->Transform().LocalPosition().x, Wheel().Width(), 0.01f);
    EXPECT_NEAR(left->Transform().Position().y, 0.02f, 0.03f);
    EXPECT_EQ(Marks().back()->renderer->SharedMaterial(), Settings().Grounds()[0].flatWheelMarkMaterial);

    Wheel().RepairWheel();
    RunFrames(1);
    EXPECT_FALSE(left->IsPlaying() || right->IsPlaying());
}

TEST_F(WheelEffectsTest, BurstPuffsOnceThoughTheCarIsPutAwayDuringIt) {
    Spawn();
    SpinTheWheels();
    Wheel().SetTireHealth(1e-6f);
    RunFrames(4);
    ASSERT_GT(Effect("TireExplosionEffect")->ParticleCount(), 0);

    // Put away while the puff is still in the air, so its removal can't simply run its course. On
    // return both the puff and the force must be gone, and no second burst may start.
    car->Owner().SetActive(false);
    RunFrames(1);
    car->Owner().SetActive(true);
    RunFrames(1);
    EXPECT_FALSE(Effect("TireExplosionEffect"));
    EXPECT_FALSE(Wheel().Transform().Find("VisualEffects")->Find("ExplosionForce"));
}

class WheelBlurTest : public WheelEffectsTest {
protected:
    WheelBlurTest() {
        Spawn();
        camera = Make<host::Camera>("Camera", car->Transform());
        car->Restart();
        // Fetched after the restart, so that the test holds the component that the car works with
        // from then on.
        blur = Wheel().Module()->Rim()->GetComponent<VehicleWheelSpin>();
        WatchFrom({5, 0.5f, 0});
    }

    void WatchFrom(Vector3 place) {
        // The place is relative to the car, so the camera travels with it. The position is set
        // before LookAt, which turns the camera from where it then stands and undoes an earlier
        // rotation.
        camera->Transform().SetLocalPosition(place);
        camera->Transform().LookAt(car->Transform().Position());
    }

    // Turns per second times the circumference gives the speed of a wheel that rolls without slip:
    // at 600 rpm and a radius of 0.3, 10 turns of 1.885 metres are 18.85 metres per second.
    void TurnAt(float rpm) { Cruise(rpm / 60 * 2 * host::pi * Wheel().Radius(), 1.5); }

    /// Of this frame.
    std::vector<host::Matrix4> Copies() const {
        std::vector<host::Matrix4> copies;
        for (const host::QueuedDraw& queued : Graphics::QueuedDraws()) {
            const auto placements = Graphics::QueuedPlacements().subspan(queued.firstPlacement, queued.placementCount);
            // The material made for this blur tells its draws from the others. The whole queue is
            // searched, because the copies may be spread over several draws.
            if (queued.draw.material == blur->SpinMaterials().at(0)->RuntimeSpinMaterial())
                copies.insert(copies.end(), placements.begin(), placements.end());
        }
        return copies;
    }

    /// From the first copy to the last, in degrees the way that the wheel rolls forwards.
    float Spread() const {
        const auto copies = Copies();
        float spread = 0;
        // Added up from copy to copy, because an angle between the first and the last alone can't
        // tell 180 degrees from -180. With fewer than two copies the result is 0.
        for (std::size_t index = 1; index < copies.size(); ++index)
            spread += SignedAngle(copies[index - 1].MultiplyVector(Vector3::up),
                                  copies[index].MultiplyVector(Vector3::up), Vector3::right);
        return spread;
    }

    Ref<host::Camera> camera;
    Ref<VehicleWheelSpin> blur;
};

TEST_F(WheelBlurTest, CopiesSpreadWithSpeedAndThenReplaceTheSpokes) {
    RunFrames(2);
    EXPECT_THAT(Copies(), IsEmpty());

    TurnAt(200);
    EXPECT_THAT(Copies(), SizeIs(33));
    // At this speed the copies are drawn along with the real spokes, which are hidden only later.
    EXPECT_TRUE(blur->MeshRenderer()->Enabled());

    TurnAt(500);
    // 500 rpm is 3000 degrees per second, so 90 degrees is what the wheel turns in 0.03 seconds.
    // At 1100 rpm the same time would give 198, so the 180 expected below is a ceiling, held
    // steadily from frame to frame.
    EXPECT_NEAR(Spread(), 90, 8);

    TurnAt(1100);
    for (int frame = 0; frame < 20; ++frame) {
        RunFrames(1);
        ASSERT_NEAR(Spread(), 180, 0.5f);
    }
    EXPECT_EQ(blur->SpinMaterials()[0]->RuntimeSpinMaterial()->MainColor().a, 0.5625f);
    EXPECT_FALSE(blur->MeshRenderer()->Enabled());

    // Without instancing the same number of copies must still be queued.
    Graphics::SetSupportsInstancing(false);
    RunFrames(1);
    EXPECT_THAT(Copies(), SizeIs(33));
}

TEST_F(WheelBlurTest, SpokesShowPlainlyWhereNoCameraSeesTheBlur) {
    TurnAt(1000);
    // The view that destroys the camera has to stay last, since WatchFrom uses the camera at the
    // start of each round.
    const std::pair<const char*, std::function<void()>> views[] = {
        {"inner side", [&] { WatchFrom({-5, 0.5f, 0}); }},
        {"behind the car", [&] { WatchFrom({0, 2, -6}); }},
        {"too far", [&] { WatchFrom({22, 0.5f, 0}); }},
        {"facing away", [&] { camera->Transform().Rotate({0, 180, 0}); }},
        {"destroyed", [&] { host::DestroyNow(camera); }},
    };
    for (const auto& [name, take] : views) {
        WatchFrom({5, 0.5f, 0});
        RunFrames(1);
        // The blur must have replaced the spokes again before the next view is tried, or their
        // return would prove nothing.
        ASSERT_FALSE(blur->MeshRenderer()->Enabled());
        take();
        RunFrames(1);
        EXPECT_THAT(Copies(), IsEmpty()) << name;
        EXPECT_TRUE(blur->MeshRenderer()->Enabled()) << name;
    }

    // The camera is gone by now, so with culling off the blur is drawn without asking whether
    // anyone sees it.
    blur->visibilityCulling = false;
    RunFrames(1);
    EXPECT_THAT(Copies(), SizeIs(33));
}

TEST_F(WheelBlurTest, MaterialListFollowsTheRenderersSlots) {
    const auto material = host::Create<host::Material>();
    // The renderer has no slot 1 yet, and a spin material must belong to a slot.
    EXPECT_THROW(blur->AddSpinMaterial(1, material), std::invalid_argument);

    blur->MeshRenderer()->SetSharedMaterials({material, material});
    // Nothing is stored for slot 1 at this point, and removing it must be harmless. Adding it
    // twice afterwards must leave a single entry.
    blur->RemoveSpinMaterial(1);
    blur->AddSpinMaterial(1, material);
    blur->AddSpinMaterial(1);
    ASSERT_THAT(blur->SpinMaterials(), SizeIs(2));
    EXPECT_EQ(blur->GetSpinMaterial(1)->RuntimeSpinMaterial()->RenderQueue(), 3000);
    // The blur changes the render queue on a material of its own, and the one passed in stays
    // opaque.
    EXPECT_EQ(material->RenderQueue(), host::Material::opaqueQueue);

    blur->MeshRenderer()->SetSharedMaterials({material});
    // The renderer has shrunk to one slot, so the entry for the second has to go with it.
    blur->TrimSpinMaterials();
    EXPECT_FALSE(blur->SpinMaterialIndexExists(1));

    EXPECT_FALSE(Make<VehicleWheelSpin>()->GetSpinMaterial(0));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("doesn't have a valid Mesh Renderer")));
}

TEST_F(WheelBlurTest, BlurOfAHotDiscGlowsWithIt) {
    VehicleWheel& front = *car->FrontRightWheels().at(0)->Instance;
    const auto disc = front.Module()->BrakeDiscRenderer();
    disc->Owner().AddComponent<VehicleWheelSpin>()->AddSpinMaterial(0, disc->SharedMaterial());
    // The component was added after the car was set up, and the restart lets the wheel take it up
    // as its brake disc's spin module.
    car->Restart();

    Cruise(60, 1);
    Press(Key::S);
    RunSeconds(3);
    // Read after the braking, when the disc is hot. The blur's own material must have followed to
    // exactly the same glow, or the disc would change colour as the blur takes over.
    const host::Color glow = disc->SharedMaterial()->Look().emission;
    EXPECT_GT(glow.r, 1);
    EXPECT_EQ(front.BrakeDiscSpinModule()->GetSpinMaterial(0)->RuntimeSpinMaterial()->Look().emission, glow);
}

} // namespace
