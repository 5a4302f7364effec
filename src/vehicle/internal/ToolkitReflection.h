#pragma once

#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Trevant::Utilities::Internal {

/// Lets the package's editing tools ask which classes derive from another. The language keeps no such table, so each
/// library lists its own classes in a function that a tool calls first: `RegisterVehicleTypes` for this one.
class ToolkitReflection {
public:
    struct TypeRecord {
        std::string name; // without namespaces
        std::type_index type;
        std::type_index base;
        bool isAbstract;
    };

    ToolkitReflection() = delete;

    /// Lists a class under its direct base, for the rest of the process. Listing it again does nothing.
    template <class T, class DirectBase>
    static void Register() {
        static_assert(std::is_base_of_v<DirectBase, T> && !std::is_same_v<DirectBase, T>);
        Add(typeid(T), typeid(DirectBase), std::is_abstract_v<T>);
    }

    /// The concrete classes that derive from `T`, directly or not, sorted by name without regard to case.
    template <class T>
    static std::vector<TypeRecord> GetSubClasses() {
        return SubClassesOf(typeid(T));
    }

private:
    static void Add(const std::type_info& type, const std::type_info& base, bool isAbstract);
    static std::vector<TypeRecord> SubClassesOf(std::type_index ancestor);
};

void RegisterVehicleTypes();

} // namespace Trevant::Utilities::Internal
