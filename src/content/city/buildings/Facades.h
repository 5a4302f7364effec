#pragma once

#include "host/graphics/Material.h"

#include <array>

namespace content {

enum class Facade {
    // Upper storeys
    Plaster,
    Shutters,
    RedBrick,
    YellowBrick,
    Balconies,
    Ribbons,
    Piers,
    Glass,
    // Ground floors
    Shops,
    Doors,
    Lobby,
};

inline constexpr int facadeCount = static_cast<int>(Facade::Lobby) + 1;

/// A kind of wall with its windows painted on: a repeating grid of bays and storeys, tinted by the vertex colour.
/// A plain value.
struct FacadeStyle {
    static constexpr int bays = 8; // across the texture

    host::Ref<host::Material> day;
    host::Ref<host::Material> night; // the same, with some of the rooms lit
    int storeys = 1;                 // up the texture
    float bayWidth = 3.0f;           // m; walls stretch it to hold a whole number
    float storeyHeight = 3.0f;       // m
};

/// The materials that all buildings share. A plain value.
struct Facades {
    static Facades Paint();

    const FacadeStyle& operator[](Facade facade) const { return styles[static_cast<int>(facade)]; }

    std::array<FacadeStyle, facadeCount> styles;
    host::Ref<host::Material> plain; // for roofs, trim and gardens
};

} // namespace content
