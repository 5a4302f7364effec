#pragma once

#include "host/scene/Component.h"

namespace host {

/// The ears of the scene. The one that was enabled first is heard; with none, there is silence.
class AudioListener final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace host
