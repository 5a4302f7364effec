/*
 * Builds the folder path of the engine sounds from two settings, and passes the section's fields
 * with their names to a `host::Fields`.
 */
#include "vehicle/core/settings/SoundOptions.h"

#include "host/assets/Fields.h"
#include "host/audio/AudioClip.h"

#include <algorithm>
#include <filesystem>

namespace Trevant {

std::string SoundOptions::EngineSFXFolderPath() const {
    // The path operator replaces the left side when the right one is absolute, so
    // `engineSFXFolderPath` has to stay relative.
    std::string path = (std::filesystem::path(audioFolderPath) / engineSFXFolderPath).string();
    // On Windows the join inserts a backslash: "Audio\SFX/Engines" becomes "Audio/SFX/Engines".
    std::ranges::replace(path, '\\', '/');
    return path;
}

// A new field needs a line here too, or `host::Fields` does not see it.
void SoundOptions::Describe(host::Fields& fields) {
    fields("audioMixers", audioMixers);
    fields("audioFolderPath", audioFolderPath);
    fields("engineSFXFolderPath", engineSFXFolderPath);
    fields("engineSFXNameSplitter", engineSFXNameSplitter);
    fields("maxEngineSFXClips", maxEngineSFXClips);
    fields("SFXVolume", SFXVolume);
    fields("impactClips", impactClips);
    fields("gearShiftingClips", gearShiftingClips);
    fields("exhaustClips", exhaustClips);
    fields("NOSClips", NOSClips);
    fields("hornClips", hornClips);
    fields("transmissionWhineGroups", transmissionWhineGroups);
    fields("reversingClip", reversingClip);
    fields("windClip", windClip);
    fields("brakeClip", brakeClip);
    fields("indicatorClip", indicatorClip);
    fields("tireExplosionClip", tireExplosionClip);
}

} // namespace Trevant
