#pragma once
// Waiting on the window thread while the window's events go on being handled.
#include <cstdint>
#include <functional>

namespace vexmoor {

// Milliseconds of a free-running 32-bit tick counter (it wraps after about 49 days).
std::uint32_t TickCount();
// Tests may replace the counter; an empty function restores the real one.
void SetTickSource(std::function<std::uint32_t()> source);

// Processes pending events until the counter has advanced by more than ms.
// The elapsed time is an unsigned 32-bit difference, so a wrap of the counter
// neither ends nor lengthens the wait. Handlers run inside the wait: callers allow for re-entry.
void Delay(std::uint16_t ms);

} // namespace vexmoor
