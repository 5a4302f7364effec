#pragma once

#include "host/scene/Scene.h"
#include "host/scene/World.h"
#include "host/system/Console.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <optional>

/// A test with a world of its own: the built resources, an empty data folder, a fixed seed and a captured console.
/// It fails if an error or a warning is logged that the test does not take.
class WorldTest : public testing::Test {
protected:
    WorldTest();
    ~WorldTest() override;

    /// Ends the world and begins another, with the same seed.
    void NewWorld();

    void RunFrames(int count, double frameTime = 0.02);
    void RunSeconds(double seconds, double frameTime = 0.02);

    /// Runs frames until the condition holds, and returns the game time that took; infinity after `limit` seconds.
    double RunUntil(const std::function<bool()>& condition, double limit, double frameTime = 0.02);

    /// Makes an empty folder the resource root; fill it with `WriteResource`.
    void UseEmptyResources();
    void WriteResource(const std::filesystem::path& name, std::string_view bytes) const;

    // The texts logged since the last call, tags included.
    std::vector<std::string> TakeErrors() { return Take(host::Console::Level::Error); }
    std::vector<std::string> TakeWarnings() { return Take(host::Console::Level::Warning); }
    std::vector<std::string> TakeInfos() { return Take(host::Console::Level::Info); }

    /// A new object with one component.
    template <class T>
    static host::Ref<T> Make(std::string name = "Object", host::Ref<host::Transform> parent = {}) {
        return host::SceneObject::Create(std::move(name), parent)->AddComponent<T>();
    }

    TemporaryFolder folder;
    std::optional<host::World> world;

private:
    std::vector<std::string> Take(host::Console::Level level);

    std::vector<host::Console::Line> lines;
};
