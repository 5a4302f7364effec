/*
 * Checks the helpers that work on a live scene: cloning and destroying, layers and searches,
 * transform snapshots, resources, materials, textures and debug arrows. Each test builds its
 * objects in the world of the `WorldTest` fixture, calls one group of helpers and inspects the
 * scene, the logged errors or files in a temporary folder. `Probe` serves two tests, as a recorder
 * of time steps and as a component to clone.
 */
#include "utilities/SceneHelpers.h"
#include "utilities/ChildSearch.h"
#include "utilities/CloneComponent.h"
#include "utilities/ColorSheet.h"
#include "utilities/LayerMasks.h"
#include "utilities/NewAudioSource.h"
#include "utilities/SerializableResources.h"
#include "utilities/Textures.h"
#include "utilities/TransformAccess.h"
#include "utilities/Utility.h"

#include "host/audio/AudioSource.h"
#include "host/graphics/Camera.h"
#include "host/graphics/Sprite.h"
#include "host/graphics/Texture.h"
#include "host/scene/Script.h"
#include "host/system/DebugLines.h"
#include "host/system/Files.h"

#include "support/MathMatchers.h"
#include "support/WorldTest.h"

namespace {

using host::Ref;
using host::SceneObject;
using host::Vector3;
using testing::ElementsAre;

class Probe : public host::Script {
public:
    // Only `range` is listed, so the two recorded times aren't stored fields and a clone starts
    // with them at 0.
    void Describe(host::Fields& fields) override { fields("range", range); }

    void OnPhysicsStep() override { stepDelta = Utility::DeltaTime(); }
    void OnFrame() override { frameDelta = Utility::DeltaTime(); }

    Utility::Interval2 range;
    float stepDelta = 0;
    float frameDelta = 0;
};

class LabelledProbe final : public Probe {
public:
    void Describe(host::Fields& fields) override {
        fields("label", label);
        Probe::Describe(fields);
    }

    std::string label;
};

using SceneHelpersTest = WorldTest;

TEST_F(SceneHelpersTest, DeltaTimeFollowsThePass) {
    const Ref<Probe> probe = Make<Probe>();
    RunFrames(1, 0.1);
    // The same call gives the fixed 0.02 s in a physics step and the frame's 0.1 s in a frame.
    EXPECT_EQ(probe->stepDelta, 0.02f);
    EXPECT_EQ(probe->frameDelta, 0.1f);
    // In a frame of 0.1 s the value moves by 0.25, up or down. Going down from 0.2 would give
    // -0.05, so it is held at 0.
    EXPECT_FLOAT_EQ(Utility::BoolToNumber(0.2f, true), 0.45f);
    EXPECT_EQ(Utility::BoolToNumber(0.2f, false), 0);
}

TEST_F(SceneHelpersTest, CloneTakesOnlyTheStoredFieldsOfItsOwnType) {
    const Ref<Probe> original = Make<LabelledProbe>();
    // The first interval has free ends in reverse order; the copy has to keep the flag as well, or
    // 5 and 3 would be swapped.
    original->range = {{5, 3, true}, {0, 1}};
    original->frameDelta = 1;
    const Ref<Probe> clone = Utility::CloneComponent(original, SceneObject::Create("Copy"));
    EXPECT_EQ(clone->range, original->range);
    EXPECT_EQ(clone->frameDelta, 0);
}

TEST_F(SceneHelpersTest, DestroyWaitsOrSparesResourcesAsAsked) {
    const Ref<SceneObject> object = SceneObject::Create("Doomed");
    Utility::Destroy(false, object);
    // A `Ref` turns false once its object is gone, so this shows that the delayed destruction
    // waits for the frame to run.
    EXPECT_TRUE(object);
    RunFrames(1);
    EXPECT_FALSE(object);

    const auto paint = host::Create<host::Material>();
    host::Resources::Register("Paint", paint);
    // A registered resource survives and one error is logged; only the call with true may destroy
    // it.
    Utility::Destroy(paint, false);
    EXPECT_TRUE(paint);
    EXPECT_EQ(TakeErrors().size(), 1u);
    Utility::Destroy(paint, true);
    EXPECT_FALSE(paint);
}

TEST_F(SceneHelpersTest, OneShotSourceNeverLoopsAndLivesFiveClipLengths) {
    host::Waveform silence;
    silence.sampleRate = 1000;
    // 100 samples at 1000 a second last 0.1 s, so five clip lengths are the 0.5 s expected below.
    silence.samples.resize(100);
    const auto source =
        Utility::NewAudioSource("Beep", 0, 0, 1, host::Create<host::AudioClip>(silence), true, true, true);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FALSE(source->Loop());
    EXPECT_EQ(source->SpatialBlend(), 0);
    EXPECT_NEAR(RunUntil([&] { return !source; }, 2), 0.5, 0.03);
}

TEST_F(SceneHelpersTest, MasksGoByLayerNames) {
    host::Layers::SetName(8, "Vehicles");
    EXPECT_EQ(Utility::ExclusiveMask(8), ~(1 << 8));
    // Layer 9 has no name, so there is nothing to exclude and all bits stay set. In the list below
    // it is skipped in the same way, while layers 0 and 8 are removed.
    EXPECT_EQ(Utility::ExclusiveMask(9), -1);
    EXPECT_EQ(Utility::ExclusiveMask(std::array{0, 8, 9}), ~(1 << 8 | 1));
    EXPECT_EQ(Utility::ExclusiveMask("Nothing"), -1);
    // An unknown name gives layer -1, and only the low five bits of a layer number select the bit.
    // So -1 means bit 31, and 33 in the next line means bit 1, the mask value 2.
    EXPECT_TRUE(Utility::MaskHasLayer(1 << 31, "Nothing"));
    EXPECT_TRUE(Utility::MaskHasLayer(2, 33));
}

TEST_F(SceneHelpersTest, SearchesWalkTheHierarchyInOrder) {
    const auto car = SceneObject::Create("Car");
    const auto body = SceneObject::Create("Body", car->Transform());
    const auto spare = SceneObject::Create("Spare Wheel", car->Transform());
    const auto door = SceneObject::Create("Door", body->Transform());
    spare->SetActive(false);
    for (const auto& object : {spare, door})
        object->SetLayer(3);

    // Children are listed depth first, and the inactive wheel is left out. The layer search below
    // includes inactive objects unless told otherwise.
    EXPECT_THAT(Utility::GetChilds(car), ElementsAre(body, door));
    EXPECT_THAT(Utility::FindObjectsWithLayerMask(1 << 3), ElementsAre(door, spare));
    EXPECT_THAT(Utility::FindObjectsWithLayerMask(1 << 3, false), ElementsAre(door));
    EXPECT_EQ(Extensions::FindEndsWith(car->Transform(), "wheel", false), &spare->Transform());
    EXPECT_FALSE(Extensions::FindEndsWith(car->Transform(), "wheel"));
    // `Find` looks only at direct children, and the door is a grandchild.
    EXPECT_FALSE(Extensions::Find(car->Transform(), "Door"));
}

TEST_F(SceneHelpersTest, SnapshotOfAMissingTransformIsAllZero) {
    const Utility::TransformAccess missing{Ref<host::Transform>{}};
    EXPECT_FALSE(missing.isCreated);
    // The rotation is all zero, not the identity, so check `isCreated` before using a snapshot.
    EXPECT_EQ(missing.rotation.w, 0);
    EXPECT_EQ(missing.localToWorldMatrix[3][3], 0);

    const auto parent = SceneObject::Create("Parent");
    parent->Transform().SetEulerAngles({0, 90, 0});
    host::Transform& child = SceneObject::Create("Child", parent->Transform())->Transform();
    child.SetLocalPosition({0, 0, 2});
    const Utility::TransformAccess snapshot{child};
    EXPECT_TRUE(snapshot.isCreated);
    EXPECT_EQ(snapshot.hierarchyCount, 2);
    // The parent's turn of 90 degrees carries the local offset from z to x.
    EXPECT_THAT(host::ToHost(snapshot.localToWorldMatrix).Position(), IsNear({2, 0, 0}));
    EXPECT_THAT(host::ToHost(snapshot.rotation), TurnsLike(child.Rotation()));
}

TEST_F(SceneHelpersTest, ResourceWrapperFollowsItsPath) {
    const auto lamp = SceneObject::CreateTemplate("Lamp");
    const auto light = lamp->AddComponent<host::Light>();
    host::Resources::Register("Lamp", lamp);
    host::Resources::Register("Paint", host::Create<host::Material>());

    Utility::SerializableLight wrapper{"Paint"};
    // The path leads to a material, which has no light, so the wrapper is empty. It equals another
    // wrapper that finds nothing, even though their paths differ.
    EXPECT_FALSE(wrapper.Light());
    EXPECT_TRUE(wrapper == Utility::SerializableLight{"Nowhere"});
    // The light must be looked up again after the path changes, not kept from the first access.
    wrapper.resourcePath = "Lamp";
    EXPECT_TRUE(wrapper == light);
}

TEST_F(SceneHelpersTest, ColorSheetReadsOnlyTheHighDefinitionShader) {
    Utility::ColorSheet sheet{host::Color::red};
    sheet.smoothness = 0.7f;
    const auto material = host::Create<host::Material>(host::Look{}, host::shaders::highDefinitionLit);
    sheet.SetMaterial(material);
    EXPECT_EQ(Utility::ColorSheet{material}, sheet);
    material->SetShader(host::shaders::standard);
    // The values are still those set above, but under another shader they aren't read and the
    // sheet keeps its defaults.
    EXPECT_EQ(Utility::ColorSheet{material}, Utility::ColorSheet{});
}

TEST_F(SceneHelpersTest, ScreenshotIsSavedUnderTheEncodingsExtension) {
    const auto camera = Make<host::Camera>();
    camera->SetBackgroundColor(host::Color::green);
    const std::size_t assetsBefore = host::Asset::Count();
    const auto picture = Utility::TakeScreenshot(camera, {4, 2});
    EXPECT_EQ(picture->Pixel(3, 1), host::Color::green);
    // Only the picture may remain: anything else created for the shot has to be destroyed again.
    EXPECT_EQ(host::Asset::Count(), assetsBefore + 1);
    EXPECT_EQ(Utility::TextureToSprite(picture)->rect, (host::Rect{0, 0, 4, 2}));

    const std::filesystem::path album = folder.Path() / "new" / "album";
    // The missing folders are created, and the encoding overrides the extension given, so the file
    // becomes `view.png`.
    Utility::SaveTexture2D(picture, Utility::TextureEncodingType::PNG, album / "view.jpg");
    EXPECT_THAT(host::ReadFile(album / "view.png"), testing::StartsWith("\x89PNG"));
    EXPECT_FALSE(Utility::IsDirectoryEmpty(album));
    EXPECT_THROW(Utility::IsDirectoryEmpty(album / "missing"), std::filesystem::filesystem_error);
}

TEST_F(SceneHelpersTest, UnreadableTextureArrayStaysUnreadable) {
    const auto array = host::Create<host::TextureArray>(1, 1, 2);
    array->SetPixels({1, 1, host::ToColor32(host::Color::blue)}, 1);
    array->Apply(host::Readable::No);
    // The pixels can no longer be read from the array directly, yet its items can, and the array
    // must not become readable as a side effect.
    EXPECT_EQ(Utility::GetTextureArrayItems(array).at(1)->Pixel(0, 0), host::Color::blue);
    EXPECT_THROW(Utility::GetTextureArrayItem(array, 2), std::out_of_range);
    EXPECT_FALSE(array->IsReadable());
}

TEST_F(SceneHelpersTest, TextureArrayItemsHaveMipmapsOnlyWhenTheArrayIsBiased) {
    const auto array = host::Create<host::TextureArray>(4, 4, 1);
    for (const float bias : {-0.5f, 0.0f, 0.5f}) {
        array->SetMipmapBias(bias);
        // Only a positive bias asks for mipmaps; zero and negative ones don't.
        EXPECT_EQ(Utility::GetTextureArrayItem(array, 0)->HasMipmaps(), bias > 0) << bias;
    }
}

TEST_F(SceneHelpersTest, ArrowHeadPointsBackAlongTheShaft) {
    Utility::DrawArrowForGizmos(Vector3::up, Vector3::right * 2, 1, 60);
    const auto lines = host::DebugLines::All();
    ASSERT_EQ(lines.size(), 3u);
    // The tip is at (2, 1, 0). With length 1 and an angle of 60 degrees, each head line runs back
    // by cos 60 = 0.5 and sideways by sin 60 = 0.866.
    EXPECT_THAT(lines[1].to, IsNear({1.5f, 1, 0.866f}, 1e-3f));
    EXPECT_THAT(lines[2].to, IsNear({1.5f, 1, -0.866f}, 1e-3f));
}

} // namespace
