/*
 * Holds the world's assets in a map that owns them by serial: adopting adds and enables one,
 * disposing disables it, takes it out and hands it to `Lifecycle`.
 */
#include "host/assets/Asset.h"

#include "host/assets/Json.h"
#include "host/scene/Lifecycle.h"
#include "host/scene/WorldLocal.h"
#include "host/system/Console.h"

#include <map>

namespace host {

namespace {

WorldLocal<std::map<std::uint64_t, std::unique_ptr<Asset>>> assets;

} // namespace

Asset& Asset::Adopt(std::unique_ptr<Asset> owned) {
    Asset& asset = *owned;
    // Stored before `OnEnable` runs, so an asset whose `OnEnable` throws is still held and
    // counted.
    assets->emplace(asset.Serial(), std::move(owned));
    try {
        asset.OnEnable();
    } catch (...) {
        Console::Exception(asset.name);
    }
    return asset;
}

std::size_t Asset::Count() {
    return assets->size();
}

void Asset::Read(std::string_view, std::string_view) {
    throw std::logic_error("This kind of asset can't be read from a file");
}

// Goes from the highest serial down, looking up the last entry afresh each time, since an
// `OnDisable` may add or dispose of other assets.
void Asset::DestroyAll() {
    while (!assets->empty())
        assets->rbegin()->second->Dispose();
}

void Asset::Dispose() {
    if (std::exchange(dying, true))
        return;
    try {
        OnDisable();
    } catch (...) {
        Console::Exception(name);
    }
    Retire();
    if (auto entry = assets->extract(Serial()))
        Lifecycle::Bury(std::move(entry.mapped()));
}

void DataAsset::Read(std::string_view contents, std::string_view source) {
    ReadJson(contents, *this, source);
}

} // namespace host
