#pragma once

// The helper families are namespaces, so that each topic can have a header of its own. The aliases let every layer
// write `Utility::Lerp`, even from inside a namespace that has a `Utilities` of its own.

namespace Utilities {
namespace Bezier {}
namespace Extensions {}
namespace Utility {}
} // namespace Utilities

namespace Bezier = Utilities::Bezier;
namespace Extensions = Utilities::Extensions;
namespace Utility = Utilities::Utility;
