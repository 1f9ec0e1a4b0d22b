#pragma once

// What a sheet needs of the main window and its fluid picker, reached
// through hooks the main window sets at start-up; tests set their own. Every
// hook may be left empty.

#include <cstdint>
#include <functional>
#include <utility>

// The fluid-picker hooks of a sheet with a fluid phase.
struct FluidSheetHooks {
    // Opens the fluid picker for a property box.
    std::function<void()> showFluidPicker;
    // The phase changed to liquid or gas: the picker lists that phase's
    // fluids; to steam: the picker closes.
    std::function<void(std::int16_t phase)> phaseChanged;
};

// Runs a hook when one is set.
template <typename... Parameters, typename... Arguments>
void RunHook(const std::function<void(Parameters...)> &hook, Arguments &&...arguments)
{
    if (hook)
        hook(std::forward<Arguments>(arguments)...);
}
