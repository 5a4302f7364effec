#include "host/audio/AudioMixerGroup.h"

#include "host/assets/Fields.h"

namespace host {

void AudioMixerGroup::Describe(Fields& fields) {
    fields("gain", gain);
}

} // namespace host
