#include "content/sounds/Sounds.h"

#include "host/math/Random.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace content {

namespace {

constexpr double loopLength = 1.5; // s, about

/// What gives one piston engine its voice.
struct Voice {
    std::string_view name;         // of the engine in the settings
    std::vector<int> layers;       // rpm
    std::vector<double> cylinders; // how strongly each pulse reaches the tailpipe, in firing order
    double limp;                   // how late the weak pulses come, as a share of the firing interval
    double roughness;              // how much one firing differs from the next
    double pipeLength;             // m
    double boom;                   // Hz; the silencer's resonance
    double rasp;                   // Hz; above this the silencer takes everything
    double clatter;                // the valves' and injectors' share of the sound in the engine bay
};

const Voice voices[] = {
    // The banks of a cross-plane V8 and the unequal headers of a boxer are what makes those two burble.
    {"Coupe V8", {900, 1800, 3000, 4500, 6500}, {1, 0.55, 1, 0.9, 0.5, 1, 0.6, 0.5}, 0.2, 0.14, 2.4, 105, 1500, 0.2},
    {"Hatchback I4", {850, 1800, 3000, 4400, 6200}, {1, 0.9, 0.96, 0.86}, 0.03, 0.1, 1.8, 165, 1700, 0.35},
    {"Rally Boxer", {1000, 2000, 3300, 5000, 7000}, {1, 0.95, 0.55, 0.6}, 0.22, 0.17, 1.5, 135, 2600, 0.25},
    {"Truck Diesel", {700, 1200, 1800, 2500, 3300}, {1, 0.88, 0.95, 0.8, 1, 0.85}, 0.05, 0.12, 3.4, 80, 900, 0.9},
    {"Police V6", {800, 1700, 2900, 4400, 6200}, {1, 0.72, 0.95, 0.7, 1, 0.78}, 0.1, 0.1, 2.1, 125, 1600, 0.22},
};

/// A whole number of four-stroke cycles, with `event(interval)` sounding once for each firing.
Sound Firings(const Voice& voice, double rpm, const std::function<Sound(double interval)>& event) {
    const double cycle = 120.0 / rpm;
    const std::size_t cylinders = voice.cylinders.size();
    const auto cycles = static_cast<std::size_t>(std::ceil(loopLength / cycle));
    const double interval = cycle / static_cast<double>(cylinders);

    Sound loop(static_cast<double>(cycles) * cycle);
    for (std::size_t firing = 0; firing < cycles * cylinders; ++firing) {
        const double strength = voice.cylinders[firing % cylinders];
        const double lateness = voice.limp * (1.0 - strength) + 0.2 * voice.roughness * host::Random::Value();
        const double luck = 1.0 + voice.roughness * host::Random::Range(-1.0f, 1.0f);
        loop.Add(event(interval) * (strength * luck), (static_cast<double>(firing) + lateness) * interval);
    }
    return loop;
}

/// The gas that bursts from a valve: a steep front, a long tail, and turbulence riding on it.
Sound Blowdown(double interval) {
    const double length = 2.0 * interval;
    const Sound pressure =
        Sound::Tone(length, 1.0 / length).Shaped([=](double time) { return std::exp(-time / (0.25 * interval)); });
    return pressure.AtPeak() + Sound::Noise(length).Struck(0.05 * interval, 0.3 * interval) * 0.3;
}

Sound Exhaust(const Voice& voice, double rpm) {
    constexpr double speedInHotGas = 480.0; // m/s
    const double haste = rpm / voice.layers.back();
    const Sound piped =
        Firings(voice, rpm, Blowdown).HighPass(25).Reflected(2 * voice.pipeLength / speedInHotGas, -0.4);
    const Sound silenced = piped + piped.Band(voice.boom, 2.5) * 1.2 + piped.Band(voice.boom * 3.7, 3) * 1.5;
    return silenced.AtLevel()
        .Saturated(0.5 + 0.5 * haste)
        .LowPass(voice.rasp * (0.6 + haste))
        .HighPass(25)
        .AtLevel(0.3);
}

Sound EngineBay(const Voice& voice, double rpm) {
    const Sound gulps = Firings(voice, rpm, Blowdown).HighPass(50);
    const Sound intake = gulps.LowPass(900) + gulps.Band(voice.boom * 2.3, 3) * 2 + gulps.Band(voice.boom * 6, 4) * 2;
    const Sound ticks = Firings(voice, rpm, [](double) { return Sound::Noise(0.008).Struck(0.0002, 0.0015); });
    const Sound valves = ticks.Band(1400, 4) + ticks.Band(2900, 5) * 0.6;
    const Sound belts = Sound::Tone(gulps.Duration(), rpm / 60 * 14, {1, 0.3});
    return (intake.AtLevel() + valves.AtLevel(voice.clatter) + belts * 0.04).AtLevel(0.17);
}

/// The starter labours over each compression, until the engine catches.
Sound Starter(const Voice& voice) {
    constexpr double length = 1.4;
    constexpr double catchTime = 0.75;
    const double compressions = 1.9 * static_cast<double>(voice.cylinders.size()); // per second
    const auto labour = [=](double time) { return std::sin(6.283 * compressions * time); };
    const Sound motor =
        Sound::Tone(length, [&](double time) { return 190 + 30 * labour(time); }, {1, 0.5, 0.6, 0.3, 0.4, 0.2});
    const Sound cranking = (motor.AtLevel() + Sound::Noise(length).Band(1100, 1).AtLevel(0.6)).Shaped([&](double time) {
        return (0.65 - 0.35 * labour(time)) * std::clamp(std::min(time, catchTime + 0.1 - time) / 0.04, 0.0, 1.0);
    });
    const Sound firing = Exhaust(voice, voice.layers[1]).Shaped([=](double time) {
        return std::clamp(std::min((time - catchTime) / 0.05, (length - time) / 0.55), 0.0, 1.0);
    });
    return Sound(firing.Duration()).Add(cranking * 0.25).Add(firing * 1.2);
}

/// The whine of the windings and of the reduction gear, over the rush of the rotor. Under load the magnets pull
/// against the current at every pole and the inverter's switching sings above them; as the motor coasts or brakes
/// the car, the gear and the rotor are left, fainter.
Sound ElectricMotor(double rpm, bool loaded) {
    const double turns = rpm / 60;
    const double haste = rpm / 12000;
    const Sound poles = Sound::Tone(loopLength, turns * 8, {1, 0.45, 0.3, 0.12});
    const Sound gear = Sound::Tone(loopLength, turns * 19, {1, 0.2});
    const Sound switching = Sound::Tone(loopLength, 1750 + 0.05 * rpm, {1, 0, 0.3});
    const Sound rotor = Sound::Noise(loopLength).Band(turns * 6 + 150, 0.8);
    const Sound whine = loaded ? poles.AtLevel() + gear.AtLevel(0.5) + switching.AtLevel(0.18 * (1.2 - haste))
                               : poles.AtLevel(0.2) + gear.AtLevel(0.55);
    const Sound::Course sway = Sound::Wander(loopLength, 9);
    const Sound swaying = whine.Shaped([&](double time) { return 1 + 0.12 * sway(time); });
    return (swaying.AtLevel() + rotor.AtLevel(0.4)).AtLevel((0.16 + 0.1 * haste) * (loaded ? 1 : 0.6));
}

} // namespace

void WriteEngineSounds() {
    for (const Voice& voice : voices) {
        WriteSound(fmt::format("Engines/{}/start", voice.name), Starter(voice));
        for (const int rpm : voice.layers) {
            WriteSound(fmt::format("Engines/{}/Engine/engine_{}", voice.name, rpm), EngineBay(voice, rpm));
            WriteSound(fmt::format("Engines/{}/Exhaust/exhaust_{}", voice.name, rpm), Exhaust(voice, rpm));
        }
    }
    for (const int rpm : {1000, 3000, 6000, 9000, 13000}) {
        WriteSound(fmt::format("Engines/Saloon Electric/Engine/Accel/engine_{}", rpm), ElectricMotor(rpm, true));
        WriteSound(fmt::format("Engines/Saloon Electric/Engine/Decel/engine_{}", rpm), ElectricMotor(rpm, false));
    }
}

} // namespace content
