#pragma once

#include <functional>
#include <utility>

namespace host {

/// Runs `cleanUp` when the world ends, after its objects and assets are gone; the latest request runs first.
void AtWorldEnd(std::function<void()> cleanUp);

/// Static state that lasts as long as the world: made on first use and dropped with the world, so that one test
/// leaves nothing to the next. Declare it with static storage: `host::WorldLocal<Registry> registry;`.
template <class T>
class WorldLocal {
public:
    constexpr WorldLocal() = default;
    WorldLocal(const WorldLocal&) = delete;
    WorldLocal& operator=(const WorldLocal&) = delete;

    T& operator*() { return value ? *value : Make(); }
    T* operator->() { return &**this; }

    /// The value, or null when nothing has asked for it in this world.
    T* IfMade() const { return value; }

private:
    [[gnu::noinline]] T& Make() {
        value = new T();
        AtWorldEnd([this] { delete std::exchange(value, nullptr); });
        return *value;
    }

    T* value = nullptr;
};

} // namespace host
