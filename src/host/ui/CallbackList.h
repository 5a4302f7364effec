#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace host {

/// What a control calls when something happens to it, in the order of adding. Filled by the scene that builds the
/// control; it is not a stored field, so the copy of a template starts with an empty one.
template <typename... Arguments>
class CallbackList {
public:
    using Callback = std::function<void(Arguments...)>;

    void Add(Callback callback) { callbacks.push_back(std::move(callback)); }

    /// A callback that is part of the scene's set-up, and can be listed by its name.
    void Add(std::string name, Callback callback) {
        names.push_back(std::move(name));
        Add(std::move(callback));
    }

    const std::vector<std::string>& Names() const { return names; }

    /// A callback that is added meanwhile waits for the next time.
    void Invoke(Arguments... arguments) const {
        for (std::size_t i = 0, count = callbacks.size(); i < count; ++i)
            callbacks[i](arguments...);
    }

private:
    std::deque<Callback> callbacks; // keeps a running callback in place while another is added
    std::vector<std::string> names;
};

} // namespace host
