#pragma once

#include "utilities/Namespaces.h"

#include "host/assets/Fields.h"
#include "host/audio/AudioClip.h"
#include "host/graphics/Light.h"
#include "host/graphics/Material.h"
#include "host/graphics/ParticleSystem.h"
#include "host/scene/SceneObject.h"

namespace Utilities::Utility {

/// A resource held by its path. A plain value: the resource belongs to the world, and is looked up again when it has
/// gone or the path has changed. Two are equal when they lead to the same resource, or both to none.
template <class T, int hashOffset>
class SerializableResource {
public:
    SerializableResource() = default;
    explicit SerializableResource(std::string path) : resourcePath(std::move(path)) { Reload(); }

    void Reload() const {
        path = resourcePath;
        cache = host::Resources::Load<T>(path);
        // A component is stored as the template that carries it.
        if constexpr (std::is_base_of_v<host::Component, T>) {
            if (const auto carrier = host::Resources::Load<host::SceneObject>(path))
                cache = carrier->template GetComponent<T>();
        }
    }

    operator host::Ref<T>() const { return Resource(); }

    bool Equals(host::Ref<T> resource) const { return Resource() == resource; }
    bool operator==(host::Ref<T> resource) const { return Equals(resource); }
    bool operator==(const SerializableResource& other) const { return Equals(other); }
    int GetHashCode() const { return static_cast<int>((Resource() ? cache->Serial() : 0) + hashOffset); }

    std::string resourcePath;

protected:
    host::Ref<T> Resource() const {
        if (!cache || resourcePath != path)
            Reload();
        return cache;
    }

    void DescribeAs(host::Fields& fields, const char* cacheName) {
        fields("resourcePath", resourcePath);
        fields(cacheName, cache);
        fields("path", path);
    }

private:
    mutable host::Ref<T> cache;
    mutable std::string path; // that the cache was loaded from
};

/// An audio clip, held by its path.
struct SerializableAudioClip : SerializableResource<host::AudioClip, -2053173677> {
    using SerializableResource::SerializableResource;
    host::Ref<host::AudioClip> Clip() const { return Resource(); }
    void Describe(host::Fields& fields) { DescribeAs(fields, "clip"); }
};

/// A particle system, held by its template's path.
struct SerializableParticleSystem : SerializableResource<host::ParticleSystem, 1500868535> {
    using SerializableResource::SerializableResource;
    host::Ref<host::ParticleSystem> Particle() const { return Resource(); }
    void Describe(host::Fields& fields) { DescribeAs(fields, "particle"); }
};

/// A material, held by its path.
struct SerializableMaterial : SerializableResource<host::Material, 1578056576> {
    using SerializableResource::SerializableResource;
    host::Ref<host::Material> Material() const { return Resource(); }
    void Describe(host::Fields& fields) { DescribeAs(fields, "material"); }
};

/// A light, held by its template's path.
struct SerializableLight : SerializableResource<host::Light, 1344377895> {
    using SerializableResource::SerializableResource;
    host::Ref<host::Light> Light() const { return Resource(); }
    void Describe(host::Fields& fields) { DescribeAs(fields, "light"); }
};

} // namespace Utilities::Utility
