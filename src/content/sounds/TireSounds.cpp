#include "content/sounds/Sounds.h"

#include "host/math/Random.h"

#include <cmath>

namespace content {

namespace {

constexpr double loopLength = 2.0; // s

Sound Noise() {
    return Sound::Noise(loopLength);
}

/// Makes a steady sound flutter, by a share of its level and about `rate` times a second.
Sound Uneven(const Sound& sound, double depth, double rate) {
    const Sound::Course drift = Sound::Wander(loopLength, rate);
    return sound.Shaped([&](double time) { return 1 + depth * drift(time); });
}

/// Something that sticks and slips: a tone that cannot hold its pitch.
Sound Squeal(double hertz, double unrest) {
    const Sound::Course slow = Sound::Wander(loopLength, 7);
    const Sound::Course fast = Sound::Wander(loopLength, 130);
    const auto pitch = [&](double time) { return hertz * (1 + unrest * (slow(time) + 0.8 * fast(time))); };
    return Uneven(Sound::Tone(loopLength, pitch, {1, 0.45, 0.2, 0.08}), 0.45, 30).AtLevel();
}

Sound Screech(double hertz) {
    return (Squeal(hertz, 0.035) + Squeal(hertz * 1.17, 0.05) * 0.6 + Noise().Band(hertz * 1.3, 1).AtLevel(0.6))
        .AtLevel(0.17);
}

/// Many small things that crack or rattle, mostly faintly.
Sound Crunch(int grains, double hertz) {
    Sound crunch(loopLength);
    for (int i = 0; i < grains; ++i) {
        const double strength = std::pow(host::Random::Value(), 3);
        crunch.Add(Sound::Noise(0.012).Struck(0.0003, 0.003) * strength, loopLength * host::Random::Value());
    }
    return crunch.Band(hertz, 0.7).AtLevel();
}

Sound Rumble(double hertz) {
    return Uneven(Noise().LowPass(hertz).HighPass(35), 0.3, 14).AtLevel();
}

Sound Hiss(double hertz) {
    return Uneven(Noise().Band(hertz, 0.8), 0.35, 20).AtLevel();
}

Sound Flapping() {
    constexpr int flaps = 16;
    Sound flapping(loopLength);
    for (int i = 0; i < flaps; ++i)
        flapping.Add(Sound::Noise(0.1).LowPass(260).AtLevel().Struck(0.004, 0.025), loopLength * i / flaps);
    return flapping.AtLevel();
}

Sound Burst() {
    constexpr double length = 1.2;
    const Sound bang = Sound::Noise(length).LowPass(1800).AtLevel().Struck(0.0005, 0.04);
    const Sound air = Sound::Noise(length).Band(3500, 1).AtLevel(0.2).Struck(0.02, 0.35);
    return (bang + air).Saturated(1).AtPeak(0.9);
}

} // namespace

void WriteTireSounds() {
    // The wheels' mixer group is loud enough for skids to stand up to the engine; rolling, brakes and bursts are made
    // quieter to match.
    WriteSound("Tires/asphalt-spin", Screech(1050));
    WriteSound("Tires/asphalt-lock", Screech(880));
    // A slide is as loud as its sideways slip, which stays near a half where a locked or spinning wheel nears 1.
    WriteSound("Tires/asphalt-slide", Screech(960) * 1.6);
    WriteSound("Tires/asphalt-roll", (Rumble(220) + Hiss(800) * 0.45).AtLevel(0.021));
    WriteSound("Tires/grass-skid", (Hiss(1500) + Rumble(300) + Crunch(500, 2500) * 0.4).AtLevel(0.12));
    WriteSound("Tires/grass-roll", (Rumble(150) + Hiss(2200) * 0.3).AtLevel(0.039));
    WriteSound("Tires/gravel-skid", (Crunch(2500, 1700) + Rumble(350) * 0.7).AtLevel(0.16));
    WriteSound("Tires/gravel-roll", (Crunch(700, 1300) + Rumble(200)).AtLevel(0.046));
    WriteSound("Tires/ice-skid", (Hiss(3200) + Crunch(300, 4500) * 0.3).AtLevel(0.07));
    WriteSound("Tires/ice-roll", (Rumble(260) + Hiss(2600) * 0.4).AtLevel(0.014));
    WriteSound("Tires/rim-skid", (Crunch(4000, 3000) + Squeal(2300, 0.08) * 0.5 + Rumble(500)).AtLevel(0.056));
    WriteSound("Tires/flat-roll", (Flapping() + Rumble(300) * 0.3).AtLevel(0.063));
    WriteSound("Tires/brake", (Squeal(3100, 0.004) + Hiss(1800) * 0.4).AtLevel(0.021));
    WriteSound("Tires/burst", Burst() * 0.35);
}

} // namespace content
