#pragma once

#include "host/scene/Routine.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

/// Runs the whole program on a small scene, "fixture": a sail at a random place under the sun, one of each kind of
/// interface element, and the button "Big Button".
class ProgramTest : public testing::Test {
protected:
    ProgramTest();
    ~ProgramTest() override;

    /// Adds the folders and the scene to the arguments. Gives the exit status, and keeps what was printed.
    int Run(std::vector<std::string> arguments);

    std::string PathOf(const std::string& name) const { return folder.Path() / name; }

    TemporaryFolder folder;
    std::string output;
    std::string errors;

    int clicks = 0;                        // of the button
    std::function<void()> onFrame;         // called in each frame of the scene
    std::function<host::Routine()> player; // started in its first

private:
    friend class FixtureScript;

    static void BuildScene();

    static inline ProgramTest* running = nullptr;
};
