/*
 * Gives typed access to preferences that live only in files, with nothing cached between calls. A
 * typed setter or getter names its PrefType and goes through the private Set or Get, which wraps
 * the value in a PrefValue and passes a host::Value to Write or Read. Those two are not templates,
 * so the file handling stays out of this header. Flags skip that path, as they have no value to
 * wrap.
 */
#pragma once

#include "host/assets/Fields.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Trevant::Internal {

/// The preferences of the package's editing tools: one JSON file per key and type, in the folder "Trevant Prefs"
/// beside the resources. The game never touches it. Failures of the file system and malformed files throw.
class ToolkitPrefs {
public:
    // The names of these become the prefixes of the file names, so after renaming one, the files
    // stored under the old name are no longer found.
    enum class PrefType { String, Float, Flag, Boolean, Integer, Struct };

    /// What a file holds. A flag's is empty: its existence is the flag.
    template <class T>
    struct PrefValue {
        T value{};

        // Writing and reading share this description, so the name "value" is part of the stored
        // format.
        void Describe(host::Fields& fields) { fields("value", value); }
    };

    ToolkitPrefs() = delete;

    // Writing throws std::invalid_argument for a key that cannot be part of a file name.
    static void SetString(std::string_view key, std::string value) { Set(key, PrefType::String, std::move(value)); }
    static void SetFloat(std::string_view key, float value) { Set(key, PrefType::Float, value); }
    static void SetBool(std::string_view key, bool value) { Set(key, PrefType::Boolean, value); }
    static void SetInt(std::string_view key, int value) { Set(key, PrefType::Integer, value); }
    static void SetFlag(std::string_view key);
    // The prefix is the same for every T. Two struct types under one key therefore share a file,
    // and the later write replaces the earlier.
    template <class T>
    static void SetStruct(std::string_view key, T value) {
        Set(key, PrefType::Struct, std::move(value));
    }

    // The default is returned when there is no file, and is not stored.
    static std::string GetString(std::string_view key, std::string defaultValue = {}) {
        return Get(key, PrefType::String, std::move(defaultValue));
    }
    static float GetFloat(std::string_view key, float defaultValue = 0) {
        return Get(key, PrefType::Float, defaultValue);
    }
    static bool GetBool(std::string_view key, bool defaultValue = false) {
        return Get(key, PrefType::Boolean, defaultValue);
    }
    static int GetInt(std::string_view key, int defaultValue = 0) { return Get(key, PrefType::Integer, defaultValue); }
    // T must be default-constructible, because Get creates an empty value before it reads.
    template <class T>
    static T GetStruct(std::string_view key, T defaultValue) {
        return Get(key, PrefType::Struct, std::move(defaultValue));
    }

    // These test only that the file exists. A malformed one counts as present, and the getter then
    // throws instead of falling back to its default.
    static bool HasString(std::string_view key) { return HasKey(key, PrefType::String); }
    static bool HasFloat(std::string_view key) { return HasKey(key, PrefType::Float); }
    static bool HasFlag(std::string_view key) { return HasKey(key, PrefType::Flag); }
    static bool HasBool(std::string_view key) { return HasKey(key, PrefType::Boolean); }
    static bool HasInt(std::string_view key) { return HasKey(key, PrefType::Integer); }
    static bool HasStruct(std::string_view key) { return HasKey(key, PrefType::Struct); }
    // The type is part of the question: a key stored by SetInt is not found as a Float.
    static bool HasKey(std::string_view key, PrefType type);

    static void DeleteString(std::string_view key) { DeleteKey(key, PrefType::String); }
    static void DeleteFloat(std::string_view key) { DeleteKey(key, PrefType::Float); }
    static void DeleteFlag(std::string_view key) { DeleteKey(key, PrefType::Flag); }
    static void DeleteBool(std::string_view key) { DeleteKey(key, PrefType::Boolean); }
    static void DeleteInt(std::string_view key) { DeleteKey(key, PrefType::Integer); }
    static void DeleteStruct(std::string_view key) { DeleteKey(key, PrefType::Struct); }
    static void DeleteKey(std::string_view key, PrefType type);

    static std::filesystem::path GetKeyPath(std::string_view key, PrefType type);
    /// Such as "FLAG-TREVANT_SETUP_DONE".
    static std::string GetFullKey(std::string_view key, PrefType type);

private:
    template <class T>
    static void Set(std::string_view key, PrefType type, T value) {
        PrefValue<T> stored{std::move(value)};
        Write(key, type, host::ValueOf(stored));
    }

    template <class T>
    static T Get(std::string_view key, PrefType type, T defaultValue) {
        // Without "INTEGER-Gear.json", GetInt("Gear", 3) returns 3 and creates no file. Once the
        // file exists, the default plays no part.
        if (!HasKey(key, type))
            return defaultValue;
        PrefValue<T> stored;
        Read(key, type, host::ValueOf(stored));
        return stored.value;
    }

    static void Write(std::string_view key, PrefType type, host::Value stored);
    static void Read(std::string_view key, PrefType type, host::Value stored);
};

// GetFullKey takes its prefixes from these names, so a new type belongs here as well as in the
// enum.
HOST_ENUM(ToolkitPrefs::PrefType, String, Float, Flag, Boolean, Integer, Struct)

} // namespace Trevant::Internal
