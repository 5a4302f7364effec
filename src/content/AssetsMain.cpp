// Writes the resources that are made by code. The build runs it; players never do.

#include "content/DefaultInputMap.h"
#include "content/sounds/Sounds.h"

#include "host/scene/World.h"
#include "host/system/Application.h"
#include "host/system/Console.h"

#include <cstdlib>

int main(int argumentCount, char** arguments) {
    using host::Console;
    if (argumentCount != 2) {
        Console::Error("Usage: velmo-assets RESOURCE_FOLDER");
        return EXIT_FAILURE;
    }

    try {
        const host::World world;
        host::Application::SetResourceFolder(arguments[1]);
        content::WriteDefaultInputMap();
        content::WriteSounds();
    } catch (const std::exception&) {
        Console::Exception("velmo-assets");
    }
    return Console::Count(Console::Level::Error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
