#pragma once

#include <chrono>
#include <string>

// Addresses and the questions that can be put to the network about them. The questions block the calling thread.

namespace host {

/// Whether the text is a well-formed http or https address with a host. Asks nobody.
bool IsWebAddress(const std::string& address);

/// Whether the system's resolver knows at least one address for the name.
bool HostNameResolves(const std::string& name);

/// Sends a HEAD request and follows its redirects, over http and https only. False when no answer comes in time or the
/// answer is an error status. Throws when the request cannot be made at all.
bool HeadRequestSucceeds(const std::string& address, std::chrono::milliseconds timeout);

} // namespace host
