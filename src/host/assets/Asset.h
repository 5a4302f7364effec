#pragma once

#include "host/scene/Ref.h"

#include <memory>
#include <string>
#include <string_view>

namespace host {

/// Shared data outside the scene: a mesh, a material, a clip, the settings. Made by `Create` or loaded by `Resources`;
/// it lives until it is destroyed or the world ends.
///
/// A class that can be loaded from a file declares `static constexpr std::string_view fileExtension`, and overrides
/// `Read`.
class Asset : public Object {
public:
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    /// Hands an asset to the world, and runs its `OnEnable`.
    static Asset& Adopt(std::unique_ptr<Asset> asset);

    /// How many assets the world holds.
    static std::size_t Count();

protected:
    Asset() = default;

    virtual void OnEnable() {}
    virtual void OnDisable() {}

    /// Takes the contents of a file, named `source` in warnings. Throws when they are malformed.
    virtual void Read(std::string_view contents, std::string_view source);

private:
    friend class Resources;
    friend class World;

    static void DestroyAll();

    void Dispose() override;

    std::string name;
    bool dying = false;
};

template <class T, class... Arguments>
Ref<T> Create(Arguments&&... arguments) {
    return static_cast<T&>(Asset::Adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
}

/// An asset whose stored fields are loaded from a JSON file.
class DataAsset : public Asset {
public:
    static constexpr std::string_view fileExtension = ".json";

    virtual void Describe(Fields& fields) = 0;

    /// The fields have been written, without their setters; `OnEnable` comes next.
    virtual void OnFieldsLoaded() {}

protected:
    void Read(std::string_view contents, std::string_view source) override;
};

/// The bytes of a file.
class TextAsset final : public Asset {
public:
    static constexpr std::string_view fileExtension = ".bytes";

    explicit TextAsset(std::string bytes = {}) : bytes(std::move(bytes)) {}

    const std::string& Bytes() const { return bytes; }

private:
    void Read(std::string_view contents, std::string_view) override { bytes = contents; }

    std::string bytes;
};

} // namespace host
