#pragma once

#include "inputs/InputUtilities.h"

#include <memory>
#include <string_view>

namespace Utilities::Inputs {

/// One question about an input, called like a function with the input, its name or its index. It gives what the last
/// `InputsManager::Update` left, and throws before the manager has started or for an input that is not in the map.
template <class T>
class Query {
public:
    constexpr explicit Query(InputUtilities::Worker<T> worker) : worker(worker) {}

    T operator()(const std::shared_ptr<Input>& input, int gamepadIndex = 0) const;
    T operator()(std::string_view name, int gamepadIndex = 0) const;
    T operator()(int index, int gamepadIndex = 0) const;

private:
    InputUtilities::Worker<T> worker;
};

/// The queries by input, which `InputsManager` offers as its own: `InputsManager::InputDown("Start Engine")`.
///
/// `Press` lasts while a control is held. `Down` and `Up` are its edges. `Hold` is a pulse of one frame, first after
/// the hold trigger time and then after each wait time. `DoublePress` comes with the second release.
struct InputQueries {
    static constexpr Query InputValue{InputUtilities::Value};
    static constexpr Query InputMainAxisValue{InputUtilities::MainValue};
    static constexpr Query InputAltAxisValue{InputUtilities::AltValue};

    static constexpr Query InputPress{InputUtilities::Press};
    static constexpr Query InputDown{InputUtilities::Down};
    static constexpr Query InputUp{InputUtilities::Up};
    static constexpr Query InputHold{InputUtilities::Hold};
    static constexpr Query InputDoublePress{InputUtilities::DoublePress};

    static constexpr Query InputMainAxisPress{InputUtilities::MainPress};
    static constexpr Query InputMainAxisDown{InputUtilities::MainDown};
    static constexpr Query InputMainAxisUp{InputUtilities::MainUp};
    static constexpr Query InputMainAxisHold{InputUtilities::MainHold};
    static constexpr Query InputMainAxisDoublePress{InputUtilities::MainDoublePress};

    static constexpr Query InputAltAxisPress{InputUtilities::AltPress};
    static constexpr Query InputAltAxisDown{InputUtilities::AltDown};
    static constexpr Query InputAltAxisUp{InputUtilities::AltUp};
    static constexpr Query InputAltAxisHold{InputUtilities::AltHold};
    static constexpr Query InputAltAxisDoublePress{InputUtilities::AltDoublePress};

    static constexpr Query InputPositivePress{InputUtilities::PositivePress};
    static constexpr Query InputPositiveDown{InputUtilities::PositiveDown};
    static constexpr Query InputPositiveUp{InputUtilities::PositiveUp};
    static constexpr Query InputPositiveHold{InputUtilities::PositiveHold};
    static constexpr Query InputPositiveDoublePress{InputUtilities::PositiveDoublePress};

    static constexpr Query InputNegativePress{InputUtilities::NegativePress};
    static constexpr Query InputNegativeDown{InputUtilities::NegativeDown};
    static constexpr Query InputNegativeUp{InputUtilities::NegativeUp};
    static constexpr Query InputNegativeHold{InputUtilities::NegativeHold};
    static constexpr Query InputNegativeDoublePress{InputUtilities::NegativeDoublePress};

    static constexpr Query InputPositiveMainAxisPress{InputUtilities::PositiveMainPress};
    static constexpr Query InputPositiveMainAxisDown{InputUtilities::PositiveMainDown};
    static constexpr Query InputPositiveMainAxisUp{InputUtilities::PositiveMainUp};
    static constexpr Query InputPositiveMainAxisHold{InputUtilities::PositiveMainHold};
    static constexpr Query InputPositiveMainAxisDoublePress{InputUtilities::PositiveMainDoublePress};

    static constexpr Query InputNegativeMainAxisPress{InputUtilities::NegativeMainPress};
    static constexpr Query InputNegativeMainAxisDown{InputUtilities::NegativeMainDown};
    static constexpr Query InputNegativeMainAxisUp{InputUtilities::NegativeMainUp};
    static constexpr Query InputNegativeMainAxisHold{InputUtilities::NegativeMainHold};
    static constexpr Query InputNegativeMainAxisDoublePress{InputUtilities::NegativeMainDoublePress};

    static constexpr Query InputPositiveAltAxisPress{InputUtilities::PositiveAltPress};
    static constexpr Query InputPositiveAltAxisDown{InputUtilities::PositiveAltDown};
    static constexpr Query InputPositiveAltAxisUp{InputUtilities::PositiveAltUp};
    static constexpr Query InputPositiveAltAxisHold{InputUtilities::PositiveAltHold};
    static constexpr Query InputPositiveAltAxisDoublePress{InputUtilities::PositiveAltDoublePress};

    static constexpr Query InputNegativeAltAxisPress{InputUtilities::NegativeAltPress};
    static constexpr Query InputNegativeAltAxisDown{InputUtilities::NegativeAltDown};
    static constexpr Query InputNegativeAltAxisUp{InputUtilities::NegativeAltUp};
    static constexpr Query InputNegativeAltAxisHold{InputUtilities::NegativeAltHold};
    static constexpr Query InputNegativeAltAxisDoublePress{InputUtilities::NegativeAltDoublePress};
};

} // namespace Utilities::Inputs
