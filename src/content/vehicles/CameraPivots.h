#pragma once

namespace host {
class Transform;
}

namespace content {

struct BodyModel;

/// Puts a pivot on the bonnet and one at the driver's eyes, bound to the settings' presets "Bonnet" and "Cabin".
void AddCameraPivots(const BodyModel& body, host::Transform& chassis);

} // namespace content
