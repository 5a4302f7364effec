#pragma once

#include "host/assets/Asset.h"

#include <array>

namespace host {

/// The joints of a figure. The three of each limb follow one another, from the body outwards.
enum class Joint {
    Head,
    LeftUpperArm,
    LeftForearm,
    LeftHand,
    RightUpperArm,
    RightForearm,
    RightHand,
    LeftThigh,
    LeftShin,
    LeftFoot,
    RightThigh,
    RightShin,
    RightFoot,
};

inline constexpr int jointCount = static_cast<int>(Joint::RightFoot) + 1;

/// Says which objects below an `Animator` are its figure's joints. An asset, shared by all figures of one build.
///
/// Each joint's object has its origin at the pivot, and the next joint of its limb below it. The head looks along its
/// forward axis. A figure may lack joints; a limb moves only if it has all three.
class Avatar final : public Asset {
public:
    /// As the enumerator is called, unless it was set.
    const std::string& ObjectName(Joint joint) const { return names[static_cast<int>(joint)]; }
    void SetObjectName(Joint joint, std::string name) { names[static_cast<int>(joint)] = std::move(name); }

private:
    std::array<std::string, jointCount> names{
        "Head",      "LeftUpperArm", "LeftForearm", "LeftHand",   "RightUpperArm", "RightForearm", "RightHand",
        "LeftThigh", "LeftShin",     "LeftFoot",    "RightThigh", "RightShin",     "RightFoot"};
};

} // namespace host
