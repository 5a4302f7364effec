#pragma once

#include "host/scene/System.h"

#include <filesystem>
#include <fstream>

namespace app {

/// Writes a row of CSV for each active vehicle after each physics step. Must not outlive the current world.
class Telemetry final : public host::System {
public:
    /// Writes the header. Throws `std::runtime_error` when the file cannot be made.
    explicit Telemetry(std::filesystem::path file);

    /// Throws `std::runtime_error` when anything could not be written.
    void Close();

private:
    void Simulate() override;
    void RequireWritten() const;

    std::filesystem::path file;
    std::ofstream stream;
};

} // namespace app
