#pragma once

#include "content/vehicles/VehicleTuning.h"
#include "content/vehicles/bodies/Workshop.h"

#include "host/math/AnimationCurve.h"

namespace content {

/// The side view of a vehicle with a cabin. Places along it are shares of its length from the tail, and heights are
/// shares of its height, so that a body follows its tuning.
struct Silhouette {
    std::vector<host::Vector2> waist; // the top edge of the flanks, from the tail to the nose
    float deck;                       // where the rear window stands
    float roofRear;
    float roofFront;
    float cowl;              // where the windscreen stands
    float roofWidth = 0.66f; // share of the body's
};

/// The panels and the glass of a body, lofted over its silhouette and round its wheels. Lives while that body is built,
/// and tells the fittings where its surfaces are, in metres.
class Shell {
public:
    Shell(const VehicleTuning& tuning, const Silhouette& silhouette);

    /// The flanks, bonnet, deck, both ends and the floor.
    void AddHull(Workshop& shop) const;
    /// The roof, the pillars, the glass and the mirrors.
    void AddCabin(Workshop& shop, const host::Color& roofColor) const;
    /// Paints the doors between two heights, given as shares of the flank's upright part.
    void AddSideStripe(Workshop& shop, const host::Color& color, float from, float to) const;
    /// Paints the bonnet, the roof and the deck between two distances from the middle, on both sides.
    void AddTopStripes(Workshop& shop, const host::Color& color, float from, float to) const;

    float Waist(float z) const { return waist.Evaluate(z); }
    float HalfWidth(float z) const;
    /// The height of the bonnet or of the deck.
    float Top(float x, float z) const;

    const BodyTuning& body;
    const float nose, tail, deck, roofRear, roofFront, cowl, roofHalfWidth;
    const float doorsRear, doorsFront; // the ends of the stretch between the wheel arches

private:
    using Points = MeshBuilder::Points;

    float Sill(float z) const;
    float Shoulder(float z) const { return HalfWidth(z) * 0.87f; }
    float Roof(float x, float z) const;
    std::vector<float> Stations(float from, float to) const;
    Points Flank(float z) const;
    Points Crown(float z) const;
    void AddEnds(Workshop& shop) const;

    const std::vector<AxleTuning>& axles;
    host::AnimationCurve waist;
};

} // namespace content
