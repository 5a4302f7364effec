#pragma once

#include "host/scene/System.h"
#include "host/system/Files.h"

#include <filesystem>

namespace app {

/// Writes a row of CSV for each active vehicle after each physics step. Must not outlive the current world.
class Telemetry final : public host::System {
public:
    /// Writes the header into a draft of the file. Throws `std::system_error` when the draft cannot be made.
    explicit Telemetry(std::filesystem::path file);

    /// Puts the rows in the file's place. Throws `std::system_error` when anything could not be written.
    void Close();

private:
    void Simulate() override;
    void RequireWritten();

    host::DraftFile stream;
};

} // namespace app
