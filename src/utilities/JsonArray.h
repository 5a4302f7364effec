#pragma once

#include "utilities/Namespaces.h"

#include "host/assets/Fields.h"
#include "host/system/Errors.h"

#include <algorithm>
#include <span>
#include <vector>

namespace Utilities::Utility {

/// A list wrapped in a record, so that it can be the root of a JSON file. A plain value.
template <class T>
class JsonArray {
public:
    JsonArray() = default;

    /// Keeps the first of equal elements.
    explicit JsonArray(std::span<const T> array) {
        for (const T& element : array)
            if (std::find(items.begin(), items.end(), element) == items.end())
                items.push_back(element);
    }

    int Length() const { return static_cast<int>(items.size()); }
    const T& operator[](int index) const { return host::At(items, index); }

    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

    /// The held list itself, not a copy.
    std::vector<T>& ToArray() { return items; }

    void Describe(host::Fields& fields) { fields("items", items); }

private:
    std::vector<T> items;
};

} // namespace Utilities::Utility
