#include "content/sounds/Sounds.h"

#include "host/math/Random.h"
#include "host/system/Application.h"
#include "host/system/Files.h"

#include <fmt/format.h>

namespace content {

void WriteSounds() {
    // Each family draws from a seed of its own, so that a change to one leaves the others as they were.
    host::Random::Seed(1);
    WriteEngineSounds();
    host::Random::Seed(2);
    WriteTireSounds();
    host::Random::Seed(3);
    WriteEffectSounds();
}

void WriteSound(std::string_view path, const Sound& sound) {
    const std::filesystem::path file = host::Application::ResourceFolder() / fmt::format("Audio/SFX/{}.wav", path);
    std::filesystem::create_directories(file.parent_path());
    host::WriteFile(file, host::EncodeWav(sound.ToWaveform()));
}

} // namespace content
