/*
 * Prepares the host for one test, steps its world by whole frames, and collects what is logged.
 * Lines that a test takes are forgotten; warnings and errors still held at the end become
 * failures.
 */
#include "support/WorldTest.h"

#include "host/math/Random.h"
#include "host/system/Application.h"

using host::Console;

WorldTest::WorldTest() {
    host::Application::SetResourceFolder(BuildFolder() / "resources");
    host::Application::SetPersistentDataFolder(folder.Path() / "data");
    Console::SetListener([this](const Console::Line& line) { lines.push_back(line); });
    NewWorld();
}

WorldTest::~WorldTest() {
    // The world ends while the listener is still set, so what it logs on the way out counts too.
    // The listener holds this object and must go before it does.
    world.reset();
    Console::SetListener({});
    std::erase_if(lines, [](const Console::Line& line) { return line.level == Console::Level::Info; });
    constexpr std::size_t mostShown = 5;
    for (std::size_t i = 0; i < std::min(lines.size(), mostShown); ++i)
        ADD_FAILURE() << "Logged, " << i + 1 << " of " << lines.size() << ": " << Console::Format(lines[i]);
}

void WorldTest::NewWorld() {
    world.reset();
    world.emplace();
    // Seeded after the world is built, so the sequence starts afresh whatever the building drew.
    host::Random::Seed(1);
}

void WorldTest::RunFrames(int count, double frameTime) {
    for (int i = 0; i < count; ++i)
        world->Frame(frameTime);
}

void WorldTest::RunSeconds(double seconds, double frameTime) {
    // Rounded, since a quotient just below 25 must still give 25 frames.
    RunFrames(static_cast<int>(std::lround(seconds / frameTime)), frameTime);
}

double WorldTest::RunUntil(const std::function<bool()>& condition, double limit, double frameTime) {
    int frames = 0;
    // The condition is tested before the first frame, so one that already holds returns 0.
    for (; !condition(); ++frames) {
        if (frames * frameTime >= limit)
            return std::numeric_limits<double>::infinity();
        world->Frame(frameTime);
    }
    return frames * frameTime;
}

void WorldTest::UseEmptyResources() {
    std::filesystem::create_directories(folder.Path() / "resources");
    host::Application::SetResourceFolder(folder.Path() / "resources");
}

void WorldTest::WriteResource(const std::filesystem::path& name, std::string_view bytes) const {
    folder.Write("resources" / name, bytes);
}

std::vector<std::string> WorldTest::Take(Console::Level level) {
    std::vector<std::string> texts;
    for (const Console::Line& line : lines)
        if (line.level == level)
            texts.push_back(line.text);
    // Removed here, or the destructor would report them.
    std::erase_if(lines, [level](const Console::Line& line) { return line.level == level; });
    return texts;
}
