#include "content/sounds/Sounds.h"

#include "host/math/Random.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <numbers>

namespace content {

namespace {

using host::Random;

constexpr double loopLength = 2.0; // s
constexpr double turn = 2.0 * std::numbers::pi;

/// A hit on something that resonates about a frequency.
Sound Knock(double hertz, double decay) {
    return Sound::Noise(6 * decay).Band(hertz, 2.5).AtLevel().Struck(0.0004, decay);
}

/// A heavy blow, whose pitch sinks as it dies.
Sound Thump(double hertz, double decay) {
    const auto pitch = [=](double time) { return hertz * (1 + std::exp(-time / 0.02)); };
    return Sound::Tone(6 * decay, pitch, {1, 0.4, 0.15}).Struck(0.001, decay);
}

/// A body that hits something, with `fragments` pieces of it that buckle and fall within `spread` seconds.
Sound Impact(double hertz, int fragments, double spread) {
    Sound impact(0.7 + spread);
    // The frame and the panels give way together: a deep blow that goes on for a moment under the crumpling.
    const Sound frame = Sound::Noise(0.7).LowPass(hertz * 3).AtLevel().Struck(0.002, 0.15);
    const Sound crumple = Sound::Noise(0.7).Band(hertz * 9, 0.7).AtLevel(0.25).Struck(0.003, 0.12);
    impact.Add(Thump(hertz, 0.16) * 1.5).Add(frame * 1.2).Add(Knock(hertz * 5, 0.05)).Add(crumple);
    for (int i = 0; i < fragments; ++i) {
        const double lateness = std::pow(Random::Value(), 2);
        const double pitch = Random::Range(400.0f, 1500.0f) * (1 + 3 * lateness);
        const double decay = Random::Range(0.008f, 0.05f);
        impact.Add(Knock(pitch, decay) * (0.5 * (1.1 - lateness)), lateness * spread);
    }
    // Driven hard, so that the crash carries its weight past the first blow.
    return impact.Saturated(5).AtPeak(0.9);
}

/// Fuel that goes off in the exhaust, `count` times within `spread` seconds.
Sound Backfire(int count, double spread, double brightness) {
    Sound backfire(0.5 + spread);
    for (int i = 0; i < count; ++i) {
        const Sound crack = Sound::Noise(0.2).LowPass(brightness).AtLevel().Struck(0.0005, 0.018);
        const double time = spread * (i + 0.6 * Random::Value()) / count;
        backfire.Add((Thump(75, 0.04) + crack) * std::pow(0.8, i), time);
    }
    return backfire.Reflected(0.009, -0.35).Saturated(0.8).AtPeak(0.8);
}

/// Air that escapes through a valve; with `flutter`, in that many gasps a second.
Sound Vent(double hertz, double decay, double flutter = 0) {
    const double length = 4 * decay;
    const Sound air = Sound::Noise(length).Band(hertz, 0.9).AtLevel();
    const Sound whistle = Sound::Tone(length, [=](double time) { return hertz * (1.1 - 0.5 * time / length); });
    const auto gasps = [=](double time) { return 0.55 + 0.45 * std::cos(turn * flutter * time); };
    return (air + whistle * 0.3).Shaped(gasps).Struck(0.012, decay).AtPeak(0.8);
}

/// Something that spins fast: gears, rotors or a turbine.
Sound Whine(double hertz, std::initializer_list<double> harmonics, double rush) {
    const Sound::Course drift = Sound::Wander(loopLength, 18);
    const Sound tone = Sound::Tone(
        loopLength, [&](double time) { return hertz * (1 + 0.004 * drift(time)); }, harmonics);
    return (tone.AtLevel() + Sound::Noise(loopLength).Band(hertz * 1.5, 1.5).AtLevel(rush)).AtLevel();
}

Sound Clack(double hertz, double gap) {
    return Sound(0.25).Add(Knock(hertz * 2.2, 0.004) * 0.6).Add(Knock(hertz, 0.012), gap).AtPeak(0.85);
}

Sound Wind() {
    constexpr double length = 4.0;
    const Sound::Course gusts = Sound::Wander(length, 2.5);
    const Sound low = Sound::Noise(length).LowPass(380).HighPass(40).AtLevel();
    const Sound air = low + Sound::Noise(length).Band(1100, 0.7).AtLevel(0.4);
    return air.Shaped([&](double time) { return 1 + 0.3 * gusts(time); }).AtLevel(0.16);
}

Sound ReversingBeep() {
    const auto firstHalf = [](double time) { return std::clamp(std::min(time, 0.4 - time) / 0.008, 0.0, 1.0); };
    return Sound::Tone(0.8, 1100, {1, 0, 0.2}).Shaped(firstHalf).AtPeak(0.4);
}

/// A horn loudspeaker that sweeps up and down once in `period` seconds.
Sound Siren(double period, double length) {
    const auto pitch = [=](double time) {
        return 680 + 720 * std::pow(std::abs(std::sin(turn / 2 * time / period)), 0.8);
    };
    return Sound::Tone(length, pitch, {1, 0.25, 0.4, 0.1, 0.15}).AtLevel(0.3);
}

void WriteImpacts() {
    for (const auto& [against, hertz] : {std::pair("car", 85.0), std::pair("wall", 60.0)}) {
        WriteSound(fmt::format("Impacts/{}-low", against), Impact(hertz, 2, 0.05) * 0.6);
        WriteSound(fmt::format("Impacts/{}-medium", against), Impact(hertz, 24, 0.6));
        // The heaviest blows take this one alone, and a body that scrapes along at speed takes it again at every
        // contact: the longest and densest of the three, it keeps below their peak, so that the mix keeps its headroom.
        WriteSound(fmt::format("Impacts/{}-high", against), Impact(hertz * 0.85, 60, 1.0) * 0.7);
    }
}

void WriteExhaustEffects() {
    for (const int variant : {1, 2}) {
        WriteSound(fmt::format("Exhaust/pop-{}", variant), Backfire(variant, 0.12, 2600));
        WriteSound(fmt::format("Exhaust/gurgle-{}", variant),
                   Backfire(4 + 2 * variant, 0.3 + 0.2 * variant, 500) * 0.6);
    }
    WriteSound("Exhaust/nitrous-purge", Vent(4800, 0.16));
    // It is played again and again, not looped, so its ends are soft.
    const Sound hiss = Sound::Noise(6).Band(2400, 0.6).AtLevel();
    const Sound jet = hiss + Sound::Noise(6).LowPass(260).AtLevel();
    WriteSound("Exhaust/nitrous", jet.AtLevel(0.25).Shaped([](double time) {
        return std::min({time / 0.03, (6 - time) / 0.03, 1.0});
    }));
}

void WriteChargers() {
    WriteSound("Chargers/turbo-idle", Whine(900, {1}, 2.5) * 0.04);
    WriteSound("Chargers/turbo-active", Whine(1500, {1, 0.15}, 0.8) * 0.07);
    WriteSound("Chargers/turbo-blow-off", Vent(3400, 0.13));
    WriteSound("Chargers/turbo-flutter", Vent(2100, 0.2, 15));
    WriteSound("Chargers/supercharger-idle", Whine(320, {1, 0.6, 0.3}, 0.6) * 0.03);
    WriteSound("Chargers/supercharger-active", Whine(760, {1, 0.55, 0.3, 0.15}, 0.25) * 0.07);
    WriteSound("Chargers/supercharger-bypass", Vent(1700, 0.08) * 0.5);
}

void WriteTransmission() {
    constexpr double meshHertzPerKmh = 11.0;
    for (const int speed : {30, 70, 140})
        WriteSound(fmt::format("Transmission/whine-{}", speed),
                   Whine(speed * meshHertzPerKmh, {1, 0.35, 0.2}, 0.2) * 0.02);
    WriteSound("Transmission/shift-up", Clack(750, 0.05));
    WriteSound("Transmission/shift-down", Clack(560, 0.07));
    WriteSound("Transmission/reversing", ReversingBeep());
}

} // namespace

void WriteEffectSounds() {
    WriteImpacts();
    WriteExhaustEffects();
    WriteChargers();
    WriteTransmission();
    // The world's group lifts the crashes above the engine; the wind and the indicator, which share it, are made
    // softer by as much.
    WriteSound("indicator", Clack(1500, 0.008) * 0.7);
    WriteSound("wind", Wind());
    WriteSound("siren-wail", Siren(4, 4));
    WriteSound("siren-yelp", Siren(0.32, 1.92));
}

} // namespace content
