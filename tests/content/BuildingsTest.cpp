/*
 * Fills a city generator with building templates and checks every template array against the lot
 * it must fit: the width, how far it reaches to front and back, a tall collider and a day
 * material. It then checks that the day and night materials form pairs by index.
 */
#include "content/city/Buildings.h"

#include "city/generator/CityGenerator.h"
#include "host/graphics/Material.h"
#include "host/graphics/Mesh.h"
#include "host/graphics/MeshRenderer.h"
#include "host/physics/BoxCollider.h"
#include "support/WorldTest.h"

using namespace host;

namespace {

using BuildingsTest = WorldTest;

TEST_F(BuildingsTest, TemplatesFitTheirLotsBlockTheViewAndLightUp) {
    const auto city = Make<Carvik::CityGenerator>();
    const content::BuildingMaterials materials = content::AddBuildingTemplates(*city);

    constexpr float awning = 1.0f; // m
    const struct {
        const Carvik::CityGenerator::Templates& templates;
        // Limits in metres along the mesh's own x and z. Where the awning counts on both sides, as
        // for BK, a building may be 72 + 2 * 1 = 74 wide and reach from z = -37 to 37.
        float narrowest, widest, front, back;
    } arrays[] = {{city->BB, 8, 24, awning, -20},
                  {city->BC, 8, 24, awning, -20},
                  {city->BR, 8, 24, awning, -20},
                  {city->BBS, 8, 24, awning, -20},
                  {city->BCS, 8, 24, awning, -20},
                  {city->EB, 20, 36, 0, -36},
                  {city->EC, 20, 36, 0, -36},
                  {city->DC, 72, 72, 0, -60},
                  {city->MB, 12, 30, 36 + awning, -36 - awning},
                  {city->BK, 72, 72 + 2 * awning, 36 + awning, -36 - awning},
                  {city->SB, 172, 172, 36, -36}};

    constexpr float slack = 0.01f; // m
    for (const auto& [templates, narrowest, widest, front, back] : arrays) {
        EXPECT_GE(templates.size(), 3u);
        for (const Ref<SceneObject>& building : templates) {
            SCOPED_TRACE(building->Name());
            const auto renderer = building->GetComponent<MeshRenderer>();
            const Bounds bounds = renderer->ShownMesh()->LocalBounds();
            EXPECT_GE(bounds.Size().x, narrowest - slack);
            EXPECT_LE(bounds.Size().x, widest + slack);
            EXPECT_LE(bounds.Max().z, front + slack);
            EXPECT_GE(bounds.Min().z, back - slack);
            // One box over 4 m high is enough; lower boxes beside it are allowed.
            EXPECT_TRUE(std::ranges::any_of(building->GetComponents<BoxCollider>(),
                                            [](const auto& box) { return box->Size().y > 4; }));
            // Passes as soon as one material of the renderer is also in the day list.
            EXPECT_TRUE(std::ranges::find_first_of(renderer->SharedMaterials(), materials.day) !=
                        renderer->SharedMaterials().end());
        }
    }

    // A mismatch ends the test here, as the loop uses an index into day for night too.
    ASSERT_EQ(materials.day.size(), materials.night.size());
    for (std::size_t pair = 0; pair < materials.day.size(); ++pair) {
        EXPECT_TRUE(materials.night[pair]->Look().emissionMap);
        EXPECT_EQ(materials.night[pair]->Look().colorMap, materials.day[pair]->Look().colorMap);
    }
}

} // namespace
