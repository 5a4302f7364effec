#include "app/OutputFiles.h"

#include "app/UsageError.h"

#include "vehicle/internal/ToolkitDebug.h"

#include "host/system/Application.h"
#include "host/system/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <sys/stat.h>

namespace app {
namespace {

namespace fs = std::filesystem;

/// Two paths name the same file when they lead to the same node, whatever links and spellings lie on the way.
struct Node {
    dev_t device;
    ino_t inode;

    bool operator==(const Node&) const = default;
};

std::optional<Node> NodeOf(const fs::path& file) {
    struct stat found {};
    if (::stat(file.c_str(), &found) != 0)
        return std::nullopt;
    return Node{found.st_dev, found.st_ino};
}

struct File {
    std::string role; // for messages, such as "--telemetry run.csv"
    std::optional<Node> node;
    fs::path place; // where it lies, with the links of its folders resolved; for a file that is yet to be made
};

File Describe(std::string role, const fs::path& path) {
    std::error_code ignored;
    return {std::move(role), NodeOf(path), fs::weakly_canonical(fs::absolute(path, ignored), ignored)};
}

bool AreSame(const File& one, const File& other) {
    return (one.node && one.node == other.node) || (!one.place.empty() && one.place == other.place);
}

/// Such as /dev/null: what is written to it is gone or shown, and spoils nothing that another output wrote.
bool IsCharacterDevice(const fs::path& path) {
    struct stat found {};
    return ::stat(path.c_str(), &found) == 0 && S_ISCHR(found.st_mode);
}

/// Follows the links to folders that the folder holds, as the run does when it reads them, and visits each folder once.
void AddFilesOf(std::vector<File>& files, std::string_view kind, const fs::path& folder) {
    std::vector<Node> visited;
    if (const std::optional<Node> node = NodeOf(folder))
        visited.push_back(*node);
    std::error_code error;
    constexpr auto options =
        fs::directory_options::skip_permission_denied | fs::directory_options::follow_directory_symlink;
    for (fs::recursive_directory_iterator entry(folder, options, error), end; !error && entry != end;
         entry.increment(error)) {
        if (std::error_code ignored; !entry->is_directory(ignored))
            files.push_back(Describe(fmt::format("the {} {}", kind, entry->path().string()), entry->path()));
        else if (const std::optional<Node> node = NodeOf(entry->path());
                 node && std::ranges::find(visited, *node) != visited.end())
            entry.disable_recursion_pending();
        else if (node)
            visited.push_back(*node);
    }
}

std::vector<File> Inputs(const Options& options) {
    std::vector<File> inputs;
    if (!options.inputs.empty())
        inputs.push_back(Describe(fmt::format("--inputs {}", options.inputs.string()), options.inputs));
    AddFilesOf(inputs, "resource", host::Application::ResourceFolder());
    AddFilesOf(inputs, "data file", host::Application::PersistentDataFolder());
    // The log is written during the run, and may not be there yet.
    const fs::path log = Trevant::Utilities::Internal::ToolkitDebug::LogFile();
    inputs.push_back(Describe(fmt::format("the log {}", log.string()), log));
    return inputs;
}

struct Output {
    std::string_view kind; // for the messages of a failure to write
    fs::path path;
    File file;
};

std::vector<Output> Outputs(const Options& options, const InputScript& script) {
    std::vector<Output> outputs;
    const auto add = [&](std::string_view kind, std::string role, const fs::path& path) {
        if (!path.empty())
            outputs.push_back({kind, path, Describe(std::move(role), path)});
    };
    add("telemetry", fmt::format("--telemetry {}", options.telemetry.string()), options.telemetry);
    add("recording", fmt::format("--record-audio {}", options.recordAudio.string()), options.recordAudio);
    add("picture", fmt::format("--screenshot {}", options.screenshot.string()), options.screenshot);
    for (const auto& shot : script.screenshots)
        add("picture", fmt::format("{}:{} screenshot {}", script.name, shot.line, shot.what.string()), shot.what);
    return outputs;
}

[[noreturn]] void RefuseSame(const File& one, const File& other) {
    throw UsageError(fmt::format("{} and {} are the same file", one.role, other.role));
}

/// A file that is due at the end of a long run should not fail only then: a draft of it is made and taken back.
void RequireWritable(const Output& output) {
    const auto fail = [&](std::string_view reason) {
        throw std::runtime_error(fmt::format("Cannot write the {} {}: {}", output.kind, output.path.string(), reason));
    };
    const fs::path folder = output.path.parent_path();
    if (std::error_code ignored; !folder.empty() && !is_directory(folder, ignored))
        fail(fmt::format("{} is not a folder", folder.string()));
    try {
        // The recording is revised as it ends.
        host::DraftFile::Check(output.path, output.kind == "recording");
    } catch (const std::system_error& error) {
        fail(error.code().message());
    }
}

} // namespace

void CheckOutputFiles(const Options& options, const InputScript& script) {
    const std::vector<Output> outputs = Outputs(options, script);
    if (outputs.empty())
        return;

    const std::vector<File> inputs = Inputs(options);
    for (auto output = outputs.begin(); output != outputs.end(); ++output) {
        for (const File& input : inputs)
            if (AreSame(output->file, input))
                RefuseSame(output->file, input);
        for (auto earlier = outputs.begin(); earlier != output; ++earlier)
            if (AreSame(earlier->file, output->file) && !IsCharacterDevice(output->path))
                RefuseSame(earlier->file, output->file);
    }
    for (const Output& output : outputs)
        RequireWritable(output);
}

} // namespace app
