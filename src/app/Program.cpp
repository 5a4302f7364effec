/*
 * Takes the program from its arguments to its exit status. `Run` gathers and checks all that the
 * session needs, plays the scene, and commits the outputs unless a headless run logged errors.
 * Failures travel as exceptions to `RunProgram`, which turns them into a message and a status. A
 * signal is looked for both after the play and when an exception arrives, so that either way the
 * status tells of it.
 */
#include "app/Program.h"

#include "app/Interruption.h"
#include "app/OutputFiles.h"
#include "app/Session.h"
#include "app/UsageError.h"

#include "host/system/Application.h"
#include "host/system/Console.h"
#include "host/system/Unicode.h"

#include <fmt/format.h>

#include <iostream>

namespace app {
namespace {

namespace fs = std::filesystem;
using host::Application;

std::string NamesOf(std::span<const content::Scene> scenes) {
    std::vector<std::string_view> names;
    for (const content::Scene& scene : scenes)
        names.push_back(scene.name);
    return fmt::format("{}", fmt::join(names, ", "));
}

// The name must match exactly. The result refers into `scenes`, whose storage must therefore
// outlast the run.
const content::Scene& FindScene(std::span<const content::Scene> scenes, std::string_view name) {
    for (const content::Scene& scene : scenes)
        if (scene.name == name)
            return scene;
    throw UsageError(fmt::format("There is no scene \"{}\"; the scenes are: {}", name, NamesOf(scenes)));
}

// Has to come before `CheckOutputFiles`, which walks both folders.
void ChooseFolders(const Options& options) {
    if (!options.resources.empty())
        Application::SetResourceFolder(options.resources);
    if (std::error_code ignored; !fs::is_directory(Application::ResourceFolder(), ignored))
        throw std::runtime_error(
            fmt::format("Cannot read the resources: {} is not a folder", Application::ResourceFolder().string()));

    try {
        if (!options.data.empty())
            Application::SetPersistentDataFolder(options.data);
        // The result is dropped: the call is made here so that a failure over the folder, chosen
        // or default, shows before the session starts.
        Application::PersistentDataFolder();
    } catch (const fs::filesystem_error& error) {
        throw std::runtime_error(
            fmt::format("Cannot make the data folder {}: {}", error.path1().string(), error.code().message()));
    }
}

// SIGINT is 2 and gives 130; SIGTERM is 15 and gives 143. Such sums have no enumerator of their
// own.
ExitStatus InterruptedBy(int signal) {
    return static_cast<ExitStatus>(static_cast<int>(ExitStatus::Interrupted) + signal);
}

int ErrorsLogged() {
    return host::Console::Count(host::Console::Level::Error);
}

ExitStatus Run(const Options& options, std::span<const content::Scene> scenes) {
    // Comes first, so that a signal during the loading and the checks is noticed too. The handlers
    // go when this function is left, but the signal's number stays readable for `RunProgram`.
    const Interruption interruption;
    const content::Scene& scene = FindScene(scenes, options.scene);
    InputScript script = options.inputs.empty() ? InputScript() : InputScript::Load(options.inputs);
    ChooseFolders(options);
    CheckOutputFiles(options, script);

    // Counted before the session is made, so that errors from its start weigh as much as those
    // from the play, and earlier ones do not.
    const int errorsBefore = ErrorsLogged();
    Session session(options, std::move(script));
    session.Play(scene);
    // Looked at before the errors: an interrupted run commits its outputs even when it is headless
    // and has logged some.
    if (const int signal = Interruption::Signal()) {
        session.Commit();
        std::cerr << fmt::format("velmo: {} ended the run; its outputs hold it up to then\n",
                                 Interruption::NameOf(signal));
        return InterruptedBy(signal);
    }
    // A failed run leaves the old outputs as they were.
    if (const int errors = ErrorsLogged() - errorsBefore; errors > 0 && options.headless)
        throw std::runtime_error(fmt::format("The run logged {} error{}", errors, errors == 1 ? "" : "s"));
    session.Commit();
    return ExitStatus::Success;
}

ExitStatus Report(const std::exception& error, ExitStatus status) {
    std::cerr << "velmo: " << host::Printable(error.what()) << '\n';
    return status;
}

} // namespace

ExitStatus RunProgram(const std::vector<std::string>& arguments, std::span<const content::Scene> scenes) {
    try {
        const std::optional<Options> options = ParseOptions(arguments, NamesOf(scenes), std::cout);
        return options ? Run(*options, scenes) : ExitStatus::Success;
    } catch (const UsageError& error) {
        // Must stand before the general handler, which would also catch this type and report it as
        // a failure.
        return Report(error, ExitStatus::WrongUsage);
    } catch (const std::exception& error) {
        // Such as an open of a pipe that nobody read, which gave way to the signal.
        if (const int signal = Interruption::Signal()) {
            std::cerr << fmt::format("velmo: {} ended the run: {}\n", Interruption::NameOf(signal),
                                     host::Printable(error.what()));
            return InterruptedBy(signal);
        }
        return Report(error, ExitStatus::Failure);
    }
}

} // namespace app
