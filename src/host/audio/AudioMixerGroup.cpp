#include "host/audio/AudioMixerGroup.h"

#include "host/assets/FieldChecks.h"
#include "host/assets/Fields.h"

namespace host {

void AudioMixerGroup::Describe(Fields& fields) {
    fields("gain", gain);
}

void AudioMixerGroup::OnFieldsLoaded() {
    // Beyond 16, four times as loud, a group only clips.
    static const FieldRange ranges[] = {{0, 16, {"gain"}}};
    FieldChecks(ranges).Check(ValueOf(*this));
}

} // namespace host
