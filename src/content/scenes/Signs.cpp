/*
 * Models lettered boards, alone or on a gantry. Letters are thin bars between the nine points of a
 * number pad: StrokesOf looks up the points, Write joins them, and SignBoard puts the text on both
 * faces of a box.
 */
#include "content/scenes/Signs.h"

#include "content/meshes/MeshBuilder.h"
#include "content/scenes/TrackColors.h"

#include <map>

namespace content {

using host::Color;
using host::Vector3;

namespace {

constexpr float letterPitch = 1.1f; // m
constexpr float boardDepth = 0.3f;  // m

/// The characters that the signs need, each as lines between the keys of a number pad.
std::string_view StrokesOf(char letter) {
    static const std::map<char, std::string_view> strokes = {
        {'0', "17931"},    {'1', "82"},       {'2', "796413"},   {'3', "7931 46"}, {'4', "746 93"},  {'5', "974631"},
        {'6', "971364"},   {'7', "792"},      {'8', "17931 46"}, {'9', "139746"},  {'A', "1793 46"}, {'B', "1785 4631"},
        {'C', "9713"},     {'D', "178621"},   {'E', "9713 45"},  {'F', "971 45"},  {'G', "971365"},  {'H', "71 93 46"},
        {'I', "82 79 13"}, {'K', "71 943"},   {'L', "713"},      {'M', "17593"},   {'N', "1739"},    {'O', "17931"},
        {'P', "17964"},    {'R', "17964 53"}, {'S', "974631"},   {'T', "79 82"},   {'V', "729"},     {'W', "71539"}};
    // Throws std::out_of_range for a character without an entry, such as a small letter or a
    // space.
    return strokes.at(letter);
}

/// Centred on the origin, to be read from -z.
void Write(MeshBuilder& mesh, std::string_view text) {
    // The middle of the first letter: three letters run from -1.1 to 1.1.
    float x = -letterPitch * static_cast<float>(text.size() - 1) / 2;
    for (const char letter : text) {
        const auto at = [x](char key) {
            // '7' is 6 past '1', which gives column -1 and row 1, the top left.
            const int column = (key - '1') % 3 - 1, row = (key - '1') / 3 - 1;
            return Vector3{x + 0.33f * static_cast<float>(column), 0.5f * static_cast<float>(row), 0};
        };
        const std::string_view keys = StrokesOf(letter);
        for (std::size_t key = 1; key < keys.size(); ++key) {
            // A space lifts the pen: in "82 79 13" no bar joins 2 to 7 or 9 to 1.
            if (keys[key - 1] != ' ' && keys[key] != ' ')
                mesh.Cylinder(at(keys[key - 1]), at(keys[key]), 0.09f, 0.09f, 4, Shading::Flat);
        }
        x += letterPitch;
    }
}

} // namespace

void SignBoard(MeshBuilder& mesh, std::string_view text, const Color& color) {
    mesh.Paint(color).Box({}, {letterPitch * static_cast<float>(text.size() + 1), signBoardHeight, boardDepth});
    mesh.Paint(Color::white);
    // The inner step moves the text to the face towards -z, and the outer one turns it about the
    // middle of the board, so the second pass lands on the other face.
    for (const float heading : {0.0f, 180.0f})
        mesh.At({}, {0, heading, 0}, [&] { mesh.At({0, 0, -boardDepth / 2}, {}, [&] { Write(mesh, text); }); });
}

void Gantry(MeshBuilder& mesh, float width, float clearance, std::string_view text, const Color& color) {
    const float boardCenter = clearance + signBoardHeight / 2;
    mesh.Paint(trackColors::steel);
    mesh.OnBothSides([&] { mesh.Box({width / 2 + 0.5f, boardCenter / 2, 0}, {0.3f, boardCenter, 0.3f}); });
    // Reaches the outer sides of the posts: for a width of 12 they stand at 6.5 m and are 0.3 m
    // thick, so the beam is 13.3 m long.
    mesh.Box({0, boardCenter, 0}, {width + 1.3f, 0.3f, 0.2f});
    mesh.At({0, boardCenter, 0}, {}, [&] { SignBoard(mesh, text, color); });
}

} // namespace content
