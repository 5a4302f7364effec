#pragma once

#include "host/scene/WorldLocal.h"

#include <span>
#include <vector>

namespace host {

/// A base that keeps the enabled components of class `T` in one list, for the passes that visit them all. Joining and
/// leaving take constant time; the order is arbitrary, but the same on every run.
template <class T>
class Roster {
public:
    /// Not to be held while a component of the class is enabled or disabled.
    static std::span<T* const> AllEnabled() { return *members; }

protected:
    void JoinRoster() {
        place = members->size();
        members->push_back(static_cast<T*>(this));
    }

    void LeaveRoster() {
        T* last = members->back();
        (*members)[place] = last;
        static_cast<Roster*>(last)->place = place;
        members->pop_back();
    }

private:
    static inline WorldLocal<std::vector<T*>> members;

    std::size_t place = 0;
};

} // namespace host
