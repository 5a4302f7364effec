/*
 * Checks meshes, renderers, materials, cameras, textures and image files by the values they
 * report, without comparing a rendered picture. Most tests change one object and then look at
 * those that depend on it or share it: bounds follow a mesh and a parent, and a renderer's own
 * material must leave the shared one alone. The image tests decode each file with an independent
 * library.
 */
#include "host/graphics/Graphics.h"

#include "host/graphics/Camera.h"
#include "host/graphics/ImageEncoding.h"
#include "host/graphics/Material.h"
#include "host/graphics/Mesh.h"
#include "host/graphics/MeshRenderer.h"
#include "host/graphics/Screen.h"
#include "host/graphics/Texture.h"
#include "host/scene/Templates.h"
#include "support/WorldTest.h"

#include <stb_image.h>
#include <tinyexr.h>

using namespace host;

namespace {

using GraphicsTest = WorldTest;

/// Four metres along x and one along z, facing up.
Ref<Mesh> Plank() {
    // Both triangles run clockwise as seen from above, which makes their normals point up.
    return Create<Mesh>(
        MeshData{.vertices{{-2, 0, 0}, {-2, 0, 1}, {2, 0, 1}, {2, 0, 0}}, .subMeshes{{0, 1, 2, 0, 2, 3}}});
}

TEST_F(GraphicsTest, MeshRefusesWritesThatWouldLeaveItInconsistent) {
    const Ref<Mesh> mesh = Plank();
    // The writes below are refused for an index past the last vertex, a count that is not a
    // multiple of three, a submesh that does not exist, too few vertices for the triangles in use,
    // one colour for four vertices, and triangles without vertices. The version must stay as it
    // is, since nothing was changed.
    const unsigned version = mesh->Version();
    EXPECT_THROW(mesh->SetTriangles({0, 1, 4}), std::invalid_argument);
    EXPECT_THROW(mesh->SetTriangles({0, 1}), std::invalid_argument);
    EXPECT_THROW(mesh->SetTriangles({0, 1, 2}, 1), std::out_of_range);
    EXPECT_THROW(mesh->SetVertices({{}, {}, {}}), std::invalid_argument);
    EXPECT_THROW(mesh->SetColors({Color::red}), std::invalid_argument);
    EXPECT_THROW(mesh->SetData({.subMeshes{{0, 0, 0}}}), std::invalid_argument);
    EXPECT_EQ(mesh->Version(), version);

    mesh->RecalculateNormals();
    // A fifth vertex is allowed: the four normals stay and the new one is zero until they are
    // calculated again.
    mesh->SetVertices(std::vector<Vector3>(5));
    EXPECT_THAT(mesh->Normals(), testing::ElementsAre(Vector3::up, Vector3::up, Vector3::up, Vector3::up, Vector3{}));
}

TEST_F(GraphicsTest, UnusedSlotsOfAStripDoNotStretchItsBounds) {
    // Only the empty triangle 0, 0, 0 uses the vertex at the origin. Counting it would stretch the
    // bounds from 0 to 102 instead of 100 to 102.
    const Mesh& strip = *Create<Mesh>(
        MeshData{.vertices{{}, {100, 0, 100}, {100, 0, 102}, {102, 0, 100}}, .subMeshes{{0, 0, 0, 1, 2, 3}}});
    EXPECT_EQ(strip.LocalBounds(), Bounds::FromMinMax({100, 0, 100}, {102, 0, 102}));
}

TEST_F(GraphicsTest, RendererBoundsFollowParentAndMeshAtOnce) {
    Transform& parent = SceneObject::Create("Parent")->Transform();
    const Ref<Mesh> mesh = Plank();
    const Ref<MeshRenderer> renderer = MeshRenderer::AddTo(*SceneObject::Create("Plank", parent), mesh, {});
    EXPECT_EQ(renderer->WorldBounds().Size(), (Vector3{4, 0, 1}));

    // No frame runs between the change and the question, so the bounds cannot be left over from
    // the last frame. A quarter turn swaps x and z.
    parent.SetEulerAngles({0, 90, 0});
    EXPECT_EQ(renderer->WorldBounds().Size(), (Vector3{1, 0, 4}));

    mesh->SetVertices({{0, 0, 0}, {0, 3, 0}, {0, 3, 0}, {0, 0, 0}});
    EXPECT_EQ(renderer->WorldBounds().Size(), (Vector3{0, 3, 0}));

    DestroyNow(mesh);
    EXPECT_EQ(renderer->WorldBounds().Size(), Vector3::zero);
}

TEST_F(GraphicsTest, OwnMaterialIsCopiedOnceAndLeavesOthersAlone) {
    const Ref<Material> shared = Create<Material>();
    // The same material fills both slots, so a change to slot 1 that was not made on a copy would
    // show in slot 0.
    const Ref<MeshRenderer> lamp = MeshRenderer::AddTo(*SceneObject::Create("Lamp"), Plank(), {shared, shared});
    const Ref<Material> own = lamp->OwnMaterial(1);
    // Values above 1 have to be kept, the alpha of 10 included.
    own->SetColor("_EmissionColor", {7.5f, 1.25f, 0, 10});

    EXPECT_EQ(lamp->OwnMaterial(1), own);
    EXPECT_TRUE(lamp->HasOwnMaterial(1));
    EXPECT_FALSE(lamp->HasOwnMaterial(0));
    EXPECT_EQ(own->Look().emission, Color(7.5f, 1.25f, 0, 10));
    EXPECT_EQ(lamp->SharedMaterial(0), shared);
    EXPECT_EQ(shared->Look().emission, Color::black);
    // The spawned lamp gets a material of its own, so it outlives the first lamp's.
    const Ref<Material> copysOwn = Spawn(lamp->Owner())->GetComponent<MeshRenderer>()->OwnMaterial(1);
    EXPECT_NE(copysOwn, own);
    EXPECT_THROW(lamp->OwnMaterial(2), std::out_of_range);

    // Nothing else would ever destroy it.
    Destroy(lamp->Owner());
    // Destroy takes effect as the frame runs. The lamp takes its own material with it, but not the
    // shared one or the copy's.
    RunFrames(1);
    EXPECT_FALSE(own);
    EXPECT_TRUE(shared && copysOwn);
}

TEST_F(GraphicsTest, PropertyThatTheShaderLacksDoesNothing) {
    const Ref<Material> material = Create<Material>(Look{}, shaders::unlit);
    for (const char* name : {"", "_Unknown", "_EmissionColor", "_ZWrite"}) {
        // The write is ignored and the read gives clear. The checks below make sure that it did
        // not land in the main colour or the emission instead.
        material->SetColor(name, Color::red);
        EXPECT_EQ(material->GetColor(name), Color::clear) << name;
    }
    EXPECT_EQ(material->MainColor(), Color::white);
    EXPECT_EQ(material->Look().emission, Color::black);
}

TEST_F(GraphicsTest, CameraConvertsBetweenWorldViewportAndScreen) {
    Screen::SetSize(200, 100);
    const Ref<Camera> camera = Make<Camera>();
    camera->SetFieldOfView(90);
    camera->Transform().SetPositionAndRotation({0, 1, 0}, Quaternion::Euler(0, 90, 0));
    // The scale must not enter the conversion, or the depth below would not be 10.
    camera->Transform().SetLocalScale({3, 3, 3});

    // Looking along +x, the right-hand side is -z.
    const Vector3 point{10, 6, -10};
    // At a depth of 10, a field of view of 90 degrees reaches 10 up and, at 200 by 100 pixels, 20
    // to the side. The point is 5 up and 10 to the right: 0.5 + 5 / 20 = 0.75 and 0.5 + 10 / 40 =
    // 0.75, or pixel (150, 75).
    EXPECT_LT(Distance(camera->WorldToViewportPoint(point), {0.75f, 0.75f, 10}), 1e-4f);
    EXPECT_LT(Distance(camera->ScreenToWorldPoint({150, 75, 10}), point), 1e-4f);
    EXPECT_LT(Angle(camera->ScreenPointToRay({150, 75}).direction, point - Vector3::up), 0.1f);
    // A point behind the camera has a negative depth.
    EXPECT_LT(camera->WorldToViewportPoint({-1, 1, 0}).z, 0);
}

TEST_F(GraphicsTest, MainCameraIsTheEnabledScreenCameraOfHighestPriority) {
    const Ref<Camera> first = Make<Camera>(), second = Make<Camera>(), mirror = Make<Camera>();
    mirror->SetPriority(9);
    mirror->SetTargetTexture(Create<RenderTexture>(4, 4));
    // The mirror's priority of 9 does not count, as it draws to a texture. Between two equals, the
    // one made first wins.
    EXPECT_EQ(Camera::Main(), first);
    second->SetPriority(1);
    EXPECT_EQ(Camera::Main(), second);
    DestroyNow(second);
    first->SetEnabled(false);
    EXPECT_FALSE(Camera::Main());
}

TEST_F(GraphicsTest, TextureKeepsItsPixelsFromScriptsOnceUnreadable) {
    const Ref<TextureArray> array = Create<TextureArray>(2, 2, 3, TextureFormat::Rgb24);
    // The format has no alpha, so the 6 is lost and comes back as 255.
    array->SetPixels(Bitmap(2, 2, {9, 8, 7, 6}), 2);
    EXPECT_THROW(array->SetPixels(Bitmap(3, 2), 0), std::invalid_argument);

    array->Apply(Readable::No);
    EXPECT_THROW(array->Pixels(2), std::logic_error);
    // The pixels were only closed to scripts, not lost: the layer reads as before.
    array->Apply(Readable::Yes);
    EXPECT_EQ(array->Pixels(2).At(1, 1), (Color32{9, 8, 7, 255}));
}

TEST(ImageEncodingTest, EveryFormatDecodesTheRightWayUp) {
    Bitmap picture(16, 32, {0, 0, 255, 255});
    // Rows count from the bottom, so this is the upper half. A file written upside down would show
    // blue at its top left.
    picture.Fill(0, 16, 16, 16, {255, 0, 0, 255});

    for (const auto encode : {EncodePng, EncodeJpg, EncodeTga}) {
        const std::vector<std::uint8_t> file = encode(picture);
        int width = 0, height = 0;
        stbi_uc* topLeft = stbi_load_from_memory(file.data(), file.size(), &width, &height, nullptr, 4);
        ASSERT_TRUE(topLeft);
        EXPECT_EQ(std::pair(width, height), std::pair(16, 32));
        // Not exactly 255 and 0, because JPEG loses a little.
        EXPECT_GT(topLeft[0], 250);
        EXPECT_LT(topLeft[2], 5);
        stbi_image_free(topLeft);
        EXPECT_THROW(encode(Bitmap()), std::runtime_error);
    }

    const std::vector<std::uint8_t> file = EncodeExr(picture);
    float* topLeft = nullptr;
    int width = 0, height = 0;
    ASSERT_EQ(LoadEXRFromMemory(&topLeft, &width, &height, file.data(), file.size(), nullptr), TINYEXR_SUCCESS);
    EXPECT_EQ(Color(topLeft[0], topLeft[1], topLeft[2], topLeft[3]), Color::red);
    // The decoder allocates the pixels with malloc and leaves them to the caller.
    std::free(topLeft);

    // On Linux, writing to this device fails as a full disk does; the failure has to surface, even
    // if it comes only when the buffer is flushed.
    EXPECT_THROW(SavePng(picture, "/dev/full"), std::runtime_error);
}

} // namespace
