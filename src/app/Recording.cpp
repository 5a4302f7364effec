/*
 * Streams sound into a draft behind a header that is written twice: first for zero frames, and
 * again at the finish, when their number is known.
 */
#include "app/Recording.h"

#include "host/system/Console.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace app {

Recording::Recording(host::DraftFile& file, const host::Waveform& format, std::size_t frameLimit)
    : file(file), format{{}, format.channels, format.sampleRate}, frameLimit(frameLimit) {
    file << host::EncodeWavHeader(format, 0);
}

void Recording::Write(const host::Waveform& part) {
    // With a limit of 100 frames and 90 written, a part of 20 gives 10, and later parts give none.
    // As `frames` never passes the limit, the subtraction cannot wrap.
    const std::size_t taken = std::min(part.FrameCount(), frameLimit - frames);
    file.write(reinterpret_cast<const char*>(part.samples.data()),
               static_cast<std::streamsize>(taken * part.channels * sizeof part.samples[0]));
    frames += taken;
    // The exchange lets the warning out only once.
    if (taken == part.FrameCount() || std::exchange(isFull, true))
        return;
    const auto seconds = static_cast<long long>(frames / format.sampleRate);
    host::Console::Warning(fmt::format("The recording {} stops at {}:{:02}:{:02}, the most that a WAV file holds; the "
                                       "run goes on without it",
                                       file.Target().string(), seconds / 3600, seconds / 60 % 60, seconds % 60));
}

void Recording::Finish() {
    file.Revise(0, host::EncodeWavHeader(format, frames));
    file.Finish();
}

} // namespace app
