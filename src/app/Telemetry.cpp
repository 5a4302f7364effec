#include "app/Telemetry.h"

#include "host/scene/Time.h"

#include <fmt/ostream.h>

namespace app {

Telemetry::Telemetry(std::filesystem::path path)
    : System(Rank::Observer), file(std::move(path)), stream(file, std::ios::binary) {
    stream << "time" << std::endl;
    RequireWritten();
}

void Telemetry::Close() {
    stream.close();
    RequireWritten();
}

void Telemetry::Simulate() {
    fmt::print(stream, "{:.2f}\n", host::Time::StepTime());
}

void Telemetry::RequireWritten() const {
    if (!stream)
        throw std::runtime_error(fmt::format("Cannot write the telemetry {}", file.string()));
}

} // namespace app
