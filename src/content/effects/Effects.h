#pragma once

namespace content {

/// Registers the particle templates, the flames' light and the burst's force field under "Effects/".
void RegisterEffectTemplates();

/// Registers the materials of the skid marks under "Materials/Marks/".
void RegisterMarkMaterials();

} // namespace content
