#pragma once

#include "utilities/nrbf/Graph.h"

#include "host/assets/TypeInfo.h"

// How described types appear in a stream. Records are classes, an enumeration is a class with one member, lists are
// arrays, and an optional or a shared pointer is its content or null.

namespace Utilities::Nrbf {

inline constexpr std::string_view enumMember = "value__";

/// Of a record or an enumeration: its full name, with dots for colons.
std::string ClassNameOf(const host::TypeInfo& type);

/// Of a bool, a number or an enumeration.
PrimitiveType PrimitiveTypeOf(const host::TypeInfo& type);

/// Throws for a handle to a scene object or an asset, which cannot be stored.
SlotType SlotTypeOf(const host::TypeInfo& type);

/// Builds the graph of what a shared pointer, which is not empty, leads to.
Graph GraphOf(host::Value root);

/// Fills a shared pointer from a graph, and leaves it alone if the root is of another class. Only the types that the
/// fields declare are made. Members are matched by name: unknown ones are skipped, and missing ones keep their
/// defaults. Throws `FormatError`.
void Rebuild(const Graph& graph, host::Value root);

} // namespace Utilities::Nrbf
