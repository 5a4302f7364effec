#pragma once

#include "host/assets/Fields.h"

namespace host {

// Described values as JSON. Keys are the field names. Enumerators go by name, references as resource paths, vectors
// and colours as lists, infinities as "Infinity" and "-Infinity". Comments are allowed.

/// Writes the fields that the text has, without setters; the others keep their values, and a list is replaced whole.
/// An unknown key or a missing resource is logged with `source`, the name of the file.
///
/// Throws `FormatError`, naming the field, for anything malformed. The value may then be partly written.
void ReadJson(std::string_view text, Value value, std::string_view source);

std::string WriteJson(Value value);

template <class T>
void ReadJson(std::string_view text, T& value, std::string_view source) {
    ReadJson(text, ValueOf(value), source);
}

template <class T>
std::string WriteJson(T& value) {
    return WriteJson(ValueOf(value));
}

} // namespace host
