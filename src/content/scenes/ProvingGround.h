#pragma once

namespace content {

/// The scene "proving-ground": the coupe at the start of a long straight, with something to try each feature on.
void BuildProvingGround();

} // namespace content
