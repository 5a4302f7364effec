#pragma once

namespace content {

/// The proving ground's racing circuit, with its path, its AI zones and the cars "AI 1" to "AI 3". It needs level
/// ground for x from 120 to 440 m and z from -200 to 320 m.
void BuildCircuit();

} // namespace content
