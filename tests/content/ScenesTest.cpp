/*
 * Loads the content scenes one after another, each into a new world, and inspects the components
 * found there. One test copies every root object and compares the stored fields as JSON; the other
 * looks up component class names among the reflected subclasses. Both rely on the fixture's
 * loading step.
 */
#include "content/scenes/Scenes.h"

#include "content/ContentTypes.h"
#include "game/GameTypes.h"

#include "vehicle/core/ToolkitBehaviour.h"
#include "vehicle/internal/ToolkitReflection.h"

#include "host/assets/Json.h"
#include "host/scene/Templates.h"
#include "host/system/Errors.h"
#include "support/WorldTest.h"

#include <set>

namespace {

using namespace host;

class ScenesTest : public WorldTest {
protected:
    void Load(const content::Scene& scene) {
        NewWorld();
        // Registered before LoadScene, since the preparation has to run ahead of the scene's build
        // function.
        world->BeforeFirstScene(content::Prepare);
        world->LoadScene(scene.build);
        RunFrames(2);
    }
};

TEST_F(ScenesTest, EveryLiveComponentIsCopiedWithItsStoredFields) {
    for (const content::Scene& scene : content::Scenes()) {
        Load(scene);
        std::set<const ComponentType*> seen;
        for (const Ref<SceneObject>& root : Scene::Roots()) {
            const auto originals = root->GetComponentsInChildren<Component>(Inactive::Include);
            const auto copies = CopyAsTemplate(*root)->GetComponentsInChildren<Component>(Inactive::Include);
            // Copies and originals are paired by index below, so a differing count must end the
            // test here.
            ASSERT_EQ(copies.size(), originals.size());
            for (std::size_t i = 0; i < copies.size(); ++i) {
                // Transforms are skipped, and only the first component of each type in a scene is
                // compared; the set starts empty for the next scene.
                if (!copies[i].As<Transform>() && seen.insert(&copies[i]->ComponentClass()).second) {
                    EXPECT_EQ(WriteJson(*copies[i]), WriteJson(*originals[i])) << TypeName(typeid(*copies[i]));
                }
            }
        }
    }
}

TEST_F(ScenesTest, EveryComponentOfTheVehiclePackageIsKnownToReflection) {
    using namespace Trevant::Utilities::Internal;
    RegisterVehicleTypes();
    Trevant::Demo::RegisterGameTypes();
    content::RegisterContentTypes();
    std::set<std::string> known;
    for (const auto& record : ToolkitReflection::GetSubClasses<Trevant::ToolkitBehaviour>())
        known.insert(record.name);

    for (const content::Scene& scene : content::Scenes()) {
        Load(scene);
        for (const auto& component : Scene::FindComponents<Trevant::ToolkitBehaviour>(Inactive::Include)) {
            const std::string name = TypeName(typeid(*component));
            // Reflection records carry bare names, so "A::B" is looked up as "B"; without a colon,
            // rfind gives npos, which plus 1 wraps to 0 and keeps the whole name.
            ASSERT_TRUE(known.contains(name.substr(name.rfind(':') + 1))) << name;
        }
    }
}

} // namespace
