/*
 * Builds the dashboard and splits the work of keeping it current. The dials and bars are made as
 * plain interface elements, then the needles, read-outs and lamps are handed to the speed meter's
 * modules. The scales of the dials and the fuel bar stay with a script on the same group, which
 * reads the player's vehicle late in the frame. The group has to come first, since the script is
 * added to it and the dials and the strip are its children.
 */
#include "content/hud/Dashboard.h"

#include "content/hud/Dial.h"
#include "content/hud/HudColors.h"

#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/core/VehicleManager.h"
#include "vehicle/hud/SpeedMeter.h"
#include "vehicle/physics/Vehicle.h"

#include "host/ui/Elements.h"

namespace content {

using host::Image;
using host::Vector2;
using Trevant::Toolkit;
using Trevant::UI::SpeedMeter;

namespace {

constexpr float gap = 6;
constexpr float stripHeight = 42;
// Comes to 406 by 248. The right dial's centre is then 103 to the right of the middle and 24 above
// it, so the dial touches the top edge and ends 6 above the strip; the left dial mirrors it.
constexpr Vector2 dashboardSize{2 * Dial::diameter + gap, Dial::diameter + gap + stripHeight};
constexpr Vector2 dialCenter{(Dial::diameter + gap) / 2, (stripHeight + gap) / 2}; // of the right one
constexpr float lampRow = -70;
constexpr float lampSpacing = 38;
// The tracks are 108 wide, which leaves 16 between neighbours.
constexpr float barSpacing = 124;
constexpr float reserveShare = 0.15f; // of the tank, below which its gauge turns red

/// Keeps up what a speed meter has no module for: the dials' numerals, which differ from vehicle to vehicle, and the
/// fuel gauge. Lives on the dashboard's group.
class DashboardScales final : public host::Script {
public:
    // Both dials and the bar must be set before the first late frame that finds a vehicle: a
    // default Dial has no marks, yet SetScale indexes all of them.
    Dial engineDial;
    Dial speedDial;
    host::Ref<Image> fuelBar;

private:
    void OnLateFrame() override {
        const auto vehicle = Toolkit::Manager() ? Toolkit::Manager()->PlayerVehicle() : nullptr;
        // Without a vehicle or an engine, the last scales and fuel level stay as they are.
        if (!vehicle || !vehicle->Engine())
            return;

        const float speedUnit = Utility::UnitMultiplier(Utility::Units::Speed, Toolkit::Settings()->valuesUnit);
        // Thousands of revolutions, and the speed in the unit of the settings: 7000 RPM ends the
        // engine's scale at 7.
        const Vector2 ends{vehicle->Engine()->MaximumRPM() / 1000, vehicle->TopSpeed() * speedUnit};
        // SetScale goes through every mark, so it runs only when another vehicle or unit moves an
        // end.
        if (std::exchange(shownEnds, ends) != ends) {
            engineDial.SetScale(ends.x, 1);
            speedDial.SetScale(ends.y, 20);
        }

        fuelBar->SetFillAmount(vehicle->Stats().fuelTank / vehicle->behaviourAccess.fuelCapacity);
        // A tank of 50 that holds 6 fills 0.12 of the bar, which is under the reserve and turns it
        // red.
        fuelBar->SetColor(fuelBar->FillAmount() < reserveShare ? hudColors::red : hudColors::green);
    }

    Vector2 shownEnds; // of the two scales
};

host::Ref<host::Label> NewText(std::string name, const host::Component& parent, Vector2 position, std::string_view text,
                               float size, host::Color color) {
    const auto label =
        host::NewLabel(std::move(name), parent, {.position = position, .size = Vector2{100, size}}, text, size);
    label->SetColor(color);
    label->SetBold(true);
    return label;
}

/// One of three places in the foot of a dial, from -1 to 1.
void AddLamp(SpeedMeter::SpriteModule& lamp, const Dial& dial, float place, std::string_view text, float size,
             host::Color lit) {
    lamp.type = SpeedMeter::SpriteModule::SpriteType::Text;
    // Starts in the normal colour, so the lamp looks unlit before the meter first sets it.
    lamp.SetText(NewText("Lamp", dial.Face(), {place * lampSpacing, lampRow}, text, size, hudColors::unlit));
    lamp.SetNormalColor(hudColors::unlit);
    lamp.SetActiveColor(lit);
    lamp.SetDisabledColor(hudColors::absent);
}

/// One of three places in the strip, from -1 to 1.
host::Ref<Image> AddBar(const Image& strip, float place, std::string caption, host::Color color) {
    // The caption has to be read here, before it is moved into the track's name below.
    NewText("Caption", strip, {place * barSpacing, 8}, caption, 14, hudColors::faintText);
    const host::Placement placement{.position = {place * barSpacing, -9}, .size = Vector2{108, 8}};
    const auto track = host::NewImage(std::move(caption), strip, placement, hudColors::track, Image::fullyRound);
    return host::NewImage("Level", *track, {}, color, Image::fullyRound);
}

Dial AddEngineDial(SpeedMeter& meter) {
    const Dial dial("Engine", *meter.group, {-dialCenter.x, dialCenter.y});
    meter.SetRPMNeedle(dial.Needle());
    meter.SetRPMOverRevNeedle(dial.RedZone());
    meter.GearText()->SetText(NewText("Gear", dial.Face(), {0, 10}, "N", 56, hudColors::text));
    meter.RPMText()->SetText(NewText("RPM", dial.Face(), {0, -28}, "", 14, hudColors::faintText));
    AddLamp(*meter.ABSSprite(), dial, -1, "ABS", 14, hudColors::amber);
    AddLamp(*meter.ESPSprite(), dial, 0, "ESP", 14, hudColors::amber);
    AddLamp(*meter.TCSSprite(), dial, 1, "TCS", 14, hudColors::amber);
    return dial;
}

Dial AddSpeedDial(SpeedMeter& meter) {
    const Dial dial("Speed", *meter.group, dialCenter);
    meter.SetSpeedNeedle(dial.Needle());
    // The unit wraps onto a line of its own, which leaves room for large figures.
    const auto readOut = NewText("Speed", dial.Face(), {}, "", 27, hudColors::text);
    readOut->SetWraps(true);
    meter.SpeedText()->SetText(readOut);
    AddLamp(*meter.LeftSideSignalLightSprite(), dial, -1, "◀", 22, hudColors::green);
    AddLamp(*meter.HandbrakeSprite(), dial, 0, "(P)", 17, hudColors::red);
    AddLamp(*meter.RightSideSignalLightSprite(), dial, 1, "▶", 22, hudColors::green);
    return dial;
}

} // namespace

std::shared_ptr<SpeedMeter> NewDashboard(const host::Canvas& canvas) {
    const auto meter = std::make_shared<SpeedMeter>();
    meter->group = host::NewGroup("Dashboard", canvas, {.size = dashboardSize});

    const auto scales = meter->group->Owner().AddComponent<DashboardScales>();
    scales->engineDial = AddEngineDial(*meter);
    scales->speedDial = AddSpeedDial(*meter);

    const host::Placement placement{.anchor = host::Anchor::bottom,
                                    .size = Vector2{dashboardSize.x - 2 * gap, stripHeight}};
    const auto strip = host::NewImage("Gauges", *meter->group, placement, hudColors::panel, 14);
    meter->BoostNeedle()->SetNeedle(AddBar(*strip, -1, "BOOST", hudColors::amber));
    meter->NOSNeedle()->SetNeedle(AddBar(*strip, 0, "NITROUS", hudColors::blue));
    // The script fills this bar, while the two above are driven by the meter.
    scales->fuelBar = AddBar(*strip, 1, "FUEL", hudColors::green);
    return meter;
}

} // namespace content
