/*
 * Paints the textures of all facades at startup of a `Facades` value and wraps them in materials.
 * `Facades::Paint` walks the table of designs; for each, `PaintStyle` goes through a grid of bays,
 * decides by chance whether the room is lit, and hands the bay to the design's painter. The
 * painters work from back to front, as each stroke covers the colour and the glow beneath it. Day
 * and night materials share the colour picture, and the night one adds the glow.
 */
#include "content/city/buildings/Facades.h"

#include "content/Chance.h"
#include "content/city/buildings/Bay.h"
#include "content/meshes/Models.h"
#include "host/graphics/Texture.h"

namespace content {

using namespace host;

namespace {

constexpr int upperBay = 64;   // pixels each way
constexpr int groundBay = 128; // pixels each way
constexpr unsigned white = 0xFFFFFF;
constexpr unsigned render = 0xE4E4E4; // darker than white, so that frames stand out under any tint
constexpr unsigned darkMetal = 0x33373C;

unsigned AnyGlass() {
    return AnyOf({0x3C5068u, 0x465C76u, 0x34465Cu, 0x526A84u});
}

Color AnyRoomLight() {
    const Color hue = Rgb(AnyOf({0xFFD796u, 0xFFC878u, 0xFFE6B4u, 0xFFF0D2u, 0xD2E1FFu}));
    // Dims the hue by up to 40%, so that rooms of the same hue still differ.
    return hue * Random::Range(0.6f, 1.0f);
}

void PaintPlaster(Bay& bay) {
    bay.Wall(render);
    bay.Wall({0, 0, 64, 2}, 0xCFCFCF);
    // The frame covers rows 15 to 50. The sill below it takes rows 13 and 14, right against the
    // frame, with a darker line under it.
    bay.Window({20, 17, 24, 32}, 2, 2, white, AnyGlass());
    bay.Wall({16, 52, 32, 3}, white);
    bay.Wall({16, 13, 32, 2}, white);
    bay.Wall({17, 11, 30, 2}, 0xA8A8A8);
}

void PaintShutters(Bay& bay) {
    bay.Wall(render);
    bay.Window({23, 15, 18, 34}, 2, 3, white, AnyGlass());
    // The shutters touch the frame on both sides: the left one ends at 12 + 9 = 21, where the
    // frame starts, and the right one starts at 23 + 18 + 2 = 43, where it ends.
    for (const int x : {12, 43}) {
        bay.Wall({x, 14, 9, 36}, 0x5C7A6E);
        for (int y = 17; y < 48; y += 4)
            bay.Wall({x + 1, y, 7, 1}, 0x465F55);
    }
    bay.Wall({20, 11, 24, 2}, 0xA8A8A8);
}

// The colours are template arguments so that each pair makes a plain function of a bay, which is
// what `Design::paint` can point to.
template <unsigned brick, unsigned mortar>
void PaintBrick(Bay& bay) {
    bay.Wall(brick);
    for (int y = 0; y < upperBay; y += 4) {
        bay.Wall({0, y, 64, 1}, mortar);
        // `y % 8` is 0 or 4, which shifts every other course by half a brick. The pattern repeats
        // every 8 pixels, and 64 is a multiple of that, so it runs on across bays and storeys.
        for (int x = y % 8; x < upperBay; x += 8)
            bay.Wall({x, y, 1, 4}, mortar);
    }
    bay.Window({21, 16, 22, 32}, 2, 2, 0xF2EFE8, AnyGlass());
    bay.Wall({17, 50, 30, 5}, 0xD8D0C0);
    bay.Wall({17, 11, 30, 3}, 0xD8D0C0);
}

void PaintBalconies(Bay& bay) {
    bay.Wall(render);
    // Balconies alternate with plain windows. The number of bays in the texture is even, so the
    // rhythm holds where it repeats.
    if (bay.Column() % 2 == 0) {
        bay.Window({14, 24, 36, 26}, 3, 1, white, AnyGlass());
        return;
    }
    bay.Wall({2, 4, 60, 54}, 0x8C8C90);
    bay.Window({10, 8, 44, 42}, 3, 1, 0xC8C8C8, AnyGlass());
    // The balcony's front goes over the lower part of the window, and hides its light there too.
    bay.Wall({2, 4, 60, 18}, 0xB4BCC4);
    bay.Wall({1, 22, 62, 2}, white);
    bay.Wall({0, 0, 64, 4}, white);
}

void PaintRibbons(Bay& bay) {
    bay.Wall(0xF0F0F0);
    bay.Wall({0, 0, 64, 1}, 0xC8C8C8);
    // With its frame the window is exactly as wide as the bay, so neighbours join into one band
    // along the storey.
    bay.Window({2, 22, 60, 32}, 2, 1, darkMetal, AnyOf({0x4A6A88u, 0x52728Fu}));
}

void PaintPiers(Bay& bay) {
    bay.Wall(0xF0F0F0);
    // The recess is as high as the bay, so it runs unbroken up the storeys.
    bay.Wall({12, 0, 40, 64}, 0x7C7C82);
    bay.Wall({10, 0, 2, 64}, 0xB8B8B8);
    bay.Window({14, 20, 36, 38}, 2, 1, 0x54565C, AnyGlass());
}

void PaintGlass(Bay& bay) {
    bay.Window({2, 18, 60, 44}, 2, 1, 0x5A6470, AnyOf({0xA8B8C8u, 0xB0C0D0u, 0x9FB0C2u}));
    // The band below the window must stay dark even when the room is lit, so the light goes out
    // between the two panes.
    bay.Illuminate(Color::black);
    bay.Pane({0, 0, 64, 16}, 0x788696);
}

void PaintShop(Bay& bay) {
    struct Shop {
        std::string_view name;
        unsigned paint;
        unsigned letters;
    };
    constexpr Shop shops[FacadeStyle::bays] = {{"CAFE", 0x7A2E2A, 0xFFE9C0},    {"BOOKS", 0x24503F, 0xF5DC8C},
                                               {"BAKERY", 0xB9772E, 0xFFF6E0},  {"SHOES", 0x2A3550, 0xBFE4FF},
                                               {"PIZZA", 0xB03A2E, 0xFFFFFF},   {"DELI", 0x3F7078, 0xFFF2CC},
                                               {"RECORDS", 0x2B2B30, 0xFF8CB4}, {"FRUIT", 0x5B7F35, 0xFFF7B0}};
    // The column picks the shop, so the table needs one entry for each bay of the texture.
    const Shop& shop = shops[bay.Column()];
    const bool doorIsLeft = bay.Column() % 2 == 0;
    const int windowX = doorIsLeft ? 42 : 12;

    bay.Wall(0xD8D4CC);
    bay.Wall({6, 0, 116, 92}, shop.paint);
    bay.Lamp({6, 95, 116, 27}, shop.paint, 0.6f);
    bay.Sign(shop.name, 101, shop.letters);
    bay.Window({doorIsLeft ? 13 : 94, 10, 21, 74}, 1, 2, darkMetal, 0x465C70);
    bay.Window({windowX, 22, 74, 62}, 2, 1, darkMetal, 0x526A80);
    // Six goods stand on the window's lower edge, at 3, 15, 27, 39, 51 and 63 pixels from its
    // left. The bar in the middle, at 36 and 37, falls into the gap between the third and the
    // fourth.
    for (int x = windowX + 3; x < windowX + 68; x += 12) {
        const int height = Random::Range(6, 20);
        bay.Lamp({x, 22, 8, height}, AnyOf({0xB08A5Au, 0x9A5A50u, 0x6A8A7Au, 0xB8B0A0u}), 0.7f);
    }
}

void PaintDoors(Bay& bay) {
    bay.Wall(0xDADADA);
    for (int y = 32; y < groundBay; y += 16)
        bay.Wall({0, y, 128, 1}, 0xB8B8B8);
    bay.Wall({0, 0, 128, 18}, 0x98989A);
    // Columns 1, 4 and 7 have a door, the other five a window.
    if (bay.Column() % 3 != 1) {
        bay.Window({38, 42, 52, 58}, 2, 2, white, AnyGlass());
        bay.Wall({33, 36, 62, 4}, white);
        return;
    }
    bay.Wall({34, 0, 60, 108}, white);
    bay.Wall({41, 6, 46, 78}, AnyOf({0x6A3028u, 0x2C4A60u, 0x33503Cu}));
    bay.Wall({79, 42, 3, 6}, 0xE0C070);
    // Replaces whatever light the bay was given, so the entrance is lit at night even if chance
    // left the bay dark.
    bay.Illuminate(Rgb(0xFFD796));
    bay.Pane({41, 88, 46, 14}, AnyGlass());
    bay.Pane({50, 52, 28, 24}, AnyGlass());
}

void PaintLobby(Bay& bay) {
    bay.Wall(0xE0E0E0);
    bay.Window({14, 8, 100, 98}, 3, 1, darkMetal, 0x4A6278);
    // Crosses the glass after it is painted, and so cuts its glow as well.
    bay.Wall({14, 70, 100, 3}, darkMetal);
}

struct Design {
    const char* name;
    void (*paint)(Bay&);
    float bayWidth;     // m
    float storeyHeight; // m
    float litShare;     // of the rooms, at night
};

/// In the order of `Facade`.
constexpr Design designs[facadeCount] = {
    {"Plaster", PaintPlaster, 2.9f, 3.1f, 0.4f},
    {"Shutters", PaintShutters, 3.1f, 3.1f, 0.4f},
    {"Red brick", PaintBrick<0xA0553F, 0x8A4C3B>, 2.7f, 3.1f, 0.4f},
    {"Yellow brick", PaintBrick<0xC8AA7C, 0xB2966E>, 2.7f, 3.1f, 0.4f},
    {"Balconies", PaintBalconies, 3.5f, 3.0f, 0.45f},
    {"Ribbons", PaintRibbons, 3.6f, 3.5f, 0.35f},
    {"Piers", PaintPiers, 2.8f, 3.5f, 0.4f},
    {"Glass", PaintGlass, 3.2f, 3.6f, 0.35f},
    {"Shops", PaintShop, 5.8f, 4.2f, 1.0f},
    {"Doors", PaintDoors, 3.1f, 3.4f, 0.5f},
    {"Lobby", PaintLobby, 4.6f, 5.0f, 1.0f},
};

FacadeStyle PaintStyle(const Design& design, bool isGroundFloor) {
    const int side = isGroundFloor ? groundBay : upperBay;
    // Upper floors get 8 by 8 bays, 512 pixels each way. A ground floor is a single row of bays
    // with twice the detail, 1024 by 128 pixels.
    const int storeys = isGroundFloor ? 1 : 8;

    Bitmap surface(FacadeStyle::bays * side, storeys * side);
    Bitmap glow(surface.Width(), surface.Height());
    for (int storey = 0; storey < storeys; ++storey) {
        for (int column = 0; column < FacadeStyle::bays; ++column) {
            Bay bay(surface, glow, {column * side, storey * side, side, side}, column);
            // Each bay starts with a black light, so one that fails the chance stays dark at
            // night. The painter may still change the light.
            if (Chance(design.litShare))
                bay.Illuminate(AnyRoomLight());
            design.paint(bay);
        }
    }

    const Look day{.colorMap = Create<Texture2D>(std::move(surface)), .smoothness = 0.85f};
    // A copy, so both looks refer to the same colour texture.
    Look night = day;
    night.emission = Color::white;
    night.emissionMap = Create<Texture2D>(std::move(glow));
    return {NewMaterial(design.name, day), NewMaterial(std::string(design.name) + " at night", night), storeys,
            design.bayWidth, design.storeyHeight};
}

} // namespace

Facades Facades::Paint() {
    Facades facades{.plain = NewMaterial("Masonry", {})};
    // The index stands for both the design and the `Facade`, so the table and the enumeration must
    // keep the same order, with the ground floors from `Shops` on.
    for (int index = 0; index < facadeCount; ++index)
        facades.styles[index] = PaintStyle(designs[index], static_cast<Facade>(index) >= Facade::Shops);
    return facades;
}

} // namespace content
