#pragma once

#include "host/scene/Ref.h"

#include <unordered_map>

namespace platform {

/// The copies that the graphics device holds of assets with a `Version`. `Copy` has a member `Upload(const Asset&)`.
template <class Asset, class Copy>
class AssetCache {
public:
    /// Made or brought up to date as needed. It stays where it is until the next `DropDestroyed`.
    Copy& CopyOf(const Asset& asset) {
        Entry& entry = entries[&asset];
        // A new asset may lie where a destroyed one did.
        if (!entry.asset || entry.version != asset.Version()) {
            entry.copy.Upload(asset);
            entry.asset = host::Handle(&asset);
            entry.version = asset.Version();
        }
        return entry.copy;
    }

    void DropDestroyed() {
        std::erase_if(entries, [](const auto& pair) { return !pair.second.asset; });
    }

private:
    struct Entry {
        host::Handle asset;
        unsigned version = 0;
        Copy copy;
    };

    std::unordered_map<const Asset*, Entry> entries;
};

} // namespace platform
