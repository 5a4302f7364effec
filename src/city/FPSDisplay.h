#pragma once

#include "host/scene/Script.h"
#include "host/ui/Overlay.h"

#include <optional>
#include <string>

namespace Carvik {

/// Shows the frame rate in a small window that can be dragged. Lives on any active object of a scene.
class FPSDisplay final : public host::Script {
public:
    host::Rect startRect{10.0f, 10.0f, 220.0f, 90.0f}; // pixels from the top left; follows the window
    bool updateColor = true;                           // tints the window by the rate
    bool allowDrag = true;
    float frequency = 0.5f; // s between two samples
    int nbDecimal = 1;      // decimals shown, from 0 to 10

    /// The mean of the rates of the frames in the last sample; not a number until a frame has been counted.
    float GetFps() const { return fps; }

    void Describe(host::Fields& fields) override;

private:
    void OnFirstFrame() override { StartRoutine(FPS()); }
    void OnFrame() override;
    void OnOverlay() override;

    host::Routine FPS();
    void DoMyWindow(int windowID);

    float accum = 0.0f; // the sum of the rates since the last sample
    int frames = 0;     // and how many there were
    host::Color color = host::Color::white;
    std::string sFPS;
    std::optional<host::Overlay::LabelStyle> style;
    float fps = 0.0f;
};

} // namespace Carvik
