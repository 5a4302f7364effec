#include "content/sounds/Sounds.h"

#include "host/math/Random.h"

#include <cmath>
#include <initializer_list>
#include <span>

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
    const Sound low = Squeal(hertz, 0.035);
    const Sound high = Squeal(hertz * 1.17, 0.05);
    return (low + high * 0.6 + Noise().Band(hertz * 1.3, 1).AtLevel(0.6)).AtLevel(0.17);
}

/// Many small things that crack or rattle, mostly faintly.
Sound Crunch(int grains, double hertz) {
    Sound crunch(loopLength);
    for (int i = 0; i < grains; ++i) {
        const double strength = std::pow(host::Random::Value(), 3);
        const Sound grain = Sound::Noise(0.012).Struck(0.0003, 0.003) * strength;
        crunch.Add(grain, loopLength * host::Random::Value());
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

/// The layers added up, at a level. Listed in braces, they are made in order, as the terms of a sum are not.
Sound Mixed(std::initializer_list<Sound> layers, double level) {
    Sound sum = *layers.begin();
    for (const Sound& layer : std::span(layers).subspan(1))
        sum = sum + layer;
    return sum.AtLevel(level);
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
    WriteSound("Tires/asphalt-roll", Mixed({Rumble(220), Hiss(800) * 0.45}, 0.021));
    WriteSound("Tires/grass-skid", Mixed({Hiss(1500), Rumble(300), Crunch(500, 2500) * 0.4}, 0.12));
    WriteSound("Tires/grass-roll", Mixed({Rumble(150), Hiss(2200) * 0.3}, 0.039));
    WriteSound("Tires/gravel-skid", Mixed({Crunch(2500, 1700), Rumble(350) * 0.7}, 0.16));
    WriteSound("Tires/gravel-roll", Mixed({Crunch(700, 1300), Rumble(200)}, 0.046));
    WriteSound("Tires/ice-skid", Mixed({Hiss(3200), Crunch(300, 4500) * 0.3}, 0.07));
    WriteSound("Tires/ice-roll", Mixed({Rumble(260), Hiss(2600) * 0.4}, 0.014));
    WriteSound("Tires/rim-skid", Mixed({Crunch(4000, 3000), Squeal(2300, 0.08) * 0.5, Rumble(500)}, 0.056));
    WriteSound("Tires/flat-roll", Mixed({Flapping(), Rumble(300) * 0.3}, 0.063));
    WriteSound("Tires/brake", Mixed({Squeal(3100, 0.004), Hiss(1800) * 0.4}, 0.021));
    WriteSound("Tires/burst", Burst() * 0.35);
}

} // namespace content
