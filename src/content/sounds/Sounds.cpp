#include "content/sounds/Sounds.h"

#include "host/math/Random.h"
#include "host/system/Application.h"
#include "host/system/Files.h"

#include <fmt/format.h>

namespace content {

void WriteSounds() {
    host::Random::Seed(1);
    WriteEngineSounds();
    WriteTireSounds();
    WriteEffectSounds();
}

void WriteSound(std::string_view path, const Sound& sound) {
    const std::filesystem::path file = host::Application::ResourceFolder() / fmt::format("Audio/SFX/{}.wav", path);
    std::filesystem::create_directories(file.parent_path());
    host::WriteFile(file, host::EncodeWav(sound.ToWaveform()));
}

} // namespace content
