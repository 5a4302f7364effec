/*
 * Computes the wave offset afresh from the clock in each frame instead of adding steps, so it does
 * not drift with the frame rate.
 */
#include "city/samples/WaterSample.h"

#include "host/graphics/Material.h"
#include "host/graphics/Renderer.h"

namespace Carvik {

using namespace host;

void WaterSample::OnFirstFrame() {
    r = GetComponent<Renderer>();
    if (r)
        mat = r->SharedMaterial();
}

void WaterSample::OnFrame() {
    constexpr float timeUnit = 20.0f; // s

    if (!r || !mat)
        return;
    const Vector4 speed = mat->GetVector("WaveSpeed");
    const float progress = mat->GetFloat("_WaveScale") * (Time::Now() / timeUnit);
    // Keeps only the fraction of a cycle: a rate of 3 at a progress of 2.5 gives 7.5, hence 0.5.
    const auto phase = [progress](float rate) { return Repeat(rate * progress, 1.0f); };
    mat->SetVector("_WaveOffset", {phase(speed.x), phase(speed.y), phase(speed.z), phase(speed.w)});
}

} // namespace Carvik
