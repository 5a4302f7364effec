/*
 * Boils a generated city down to lines of text and a hash, so that two cities can be compared.
 * DigestCity finds the generator, lets a Survey walk the tree below each tile and then adds the
 * traffic cars; Hash and Summary work on the result. The order of tiles, children and cars counts,
 * so the same objects met in another order give another hash.
 */
#include "content/city/CityDigest.h"

#include "city/generator/CityGenerator.h"
#include "city/traffic/TrafficCar.h"
#include "host/graphics/Mesh.h"
#include "host/graphics/MeshRenderer.h"
#include "host/scene/Scene.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <set>

namespace content {

using namespace host;

namespace {

/// Fowler–Noll–Vo, byte by byte and with integers in a fixed order, which makes it the same everywhere.
class Fnv {
public:
    void Add(std::string_view bytes) {
        for (const char byte : bytes)
            Mix(static_cast<unsigned char>(byte));
    }
    // Takes the eight bytes by shifts, lowest first, rather than from memory, so the machine's
    // byte order has no effect.
    void Add(std::int64_t value) {
        for (int shift = 0; shift < 64; shift += 8)
            Mix(static_cast<unsigned char>(static_cast<std::uint64_t>(value) >> shift));
    }

    std::uint64_t Value() const { return hash; }

private:
    void Mix(unsigned char byte) { hash = (hash ^ byte) * 0x100000001b3u; }

    std::uint64_t hash = 0xcbf29ce484222325u;
};

// Rounding hides tiny differences between floats: 1.2501 and 1.2499 m both give 1250. It also
// turns -0.0 into a plain 0.
std::int64_t Millimetres(float metres) {
    return std::lround(double{metres} * 1000);
}

std::string Place(Vector3 position) {
    return fmt::format("{} {} {}", Millimetres(position.x), Millimetres(position.y), Millimetres(position.z));
}

// Vertices enter in their stored order. Apart from them only the name and the vertex count are
// used, so a change to the triangles alone leaves the result as it was.
std::string ShapeOf(const Mesh& mesh) {
    Fnv hash;
    for (const Vector3& vertex : mesh.Vertices())
        for (const float coordinate : {vertex.x, vertex.y, vertex.z})
            hash.Add(Millimetres(coordinate));
    return fmt::format("{} {} {:016x}", mesh.Name(), mesh.VertexCount(), hash.Value());
}

// Buildings are recognised by name alone, so any other object that shared a template's name would
// be counted as one.
class Survey {
public:
    Survey(const Carvik::CityGenerator& generator, CityDigest& digest) : digest(digest) {
        for (const auto* templates :
             {&generator.BB, &generator.BC, &generator.BR, &generator.DC, &generator.EB, &generator.EC, &generator.MB,
              &generator.BK, &generator.SB, &generator.BBS, &generator.BCS})
            for (const Ref<SceneObject>& building : *templates)
                buildingNames.insert(building->Name());
        // What fills the middle of a double slot goes by this name instead; its models tell which template it was.
        buildingNames.insert("building");
    }

    void Tile(const Transform& tile) {
        ++digest.tiles;
        digest.lines.push_back(fmt::format("tile {} @ {}", tile.Name(), Place(tile.Position())));
        Walk(tile);
    }

private:
    // Goes depth first, each child before its own children. One object can add both a building
    // line and a model line. Rotation and scale are not written.
    void Walk(const Transform& parent) {
        for (int i = 0; i < parent.ChildCount(); ++i) {
            const Transform& child = parent.Child(i);
            if (buildingNames.contains(child.Name())) {
                ++digest.buildings;
                digest.lines.push_back(fmt::format("building {} @ {}", child.Name(), Place(child.Position())));
            }
            if (const Ref<MeshRenderer> renderer = child.Owner().GetComponent<MeshRenderer>()) {
                if (const Ref<Mesh> mesh = renderer->ShownMesh()) {
                    ++digest.models;
                    digest.lines.push_back(fmt::format("model {} @ {}", ShapeOf(*mesh), Place(child.Position())));
                }
            }
            Walk(child);
        }
    }

    CityDigest& digest;
    std::set<std::string, std::less<>> buildingNames;
};

} // namespace

std::string CityDigest::Hash() const {
    Fnv hash;
    for (const std::string& line : lines) {
        hash.Add(line);
        // Marks where a line ends, so that the lines "ab", "c" and the lines "a", "bc" do not feed
        // the same bytes to the hash.
        hash.Add("\n");
    }
    return fmt::format("{:016x}", hash.Value());
}

std::string CityDigest::Summary() const {
    return fmt::format("{} tiles, {} buildings, {} models, {} traffic cars; digest {}", tiles, buildings, models,
                       trafficCars, Hash());
}

CityDigest DigestCity() {
    CityDigest digest;
    const Ref<Carvik::CityGenerator> generator = Scene::FindComponent<Carvik::CityGenerator>();
    // Without a generated city the digest gets no lines, not even for traffic cars.
    if (!generator || !generator->cityMaker)
        return digest;
    Survey survey(*generator, digest);
    for (const Ref<Transform>& tile : generator->cityMaker->Transform().Children())
        survey.Tile(*tile);
    // Cars are recorded where they stand at this moment, so digests of a city with moving traffic
    // depend on when they are taken.
    for (const Ref<Carvik::TrafficCar>& car : Scene::FindComponents<Carvik::TrafficCar>()) {
        ++digest.trafficCars;
        digest.lines.push_back(
            fmt::format("traffic car {} @ {}", car->Owner().Name(), Place(car->Transform().Position())));
    }
    return digest;
}

} // namespace content
