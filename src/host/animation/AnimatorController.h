#pragma once

#include "host/animation/Avatar.h"
#include "host/math/Quaternion.h"

#include <vector>

namespace host {

/// A pose that a figure holds. An asset. Joints that it does not list stay as they were built.
class AnimationClip final : public Asset {
public:
    struct Turn {
        Joint joint;
        Quaternion localRotation;
    };

    explicit AnimationClip(std::vector<Turn> turns = {}) : turns(std::move(turns)) {}

    const std::vector<Turn>& Turns() const { return turns; }

private:
    std::vector<Turn> turns;
};

/// The clips of an `Animator`, which plays the first. An asset.
class AnimatorController final : public Asset {
public:
    explicit AnimatorController(std::vector<Ref<AnimationClip>> clips = {}) : clips(std::move(clips)) {}

    const std::vector<Ref<AnimationClip>>& Clips() const { return clips; }

private:
    std::vector<Ref<AnimationClip>> clips;
};

} // namespace host
