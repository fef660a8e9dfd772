// The pure rules of the window's timers: the title marquee's step and the end of a wait.
#pragma once
#include <cstdint>
#include <string>

// One step of the title marquee. pos (MarqueePos) moves on by one, back to 1 once it would pass
// length (MarqueeLength); the result is the source from position pos (from 1) to its end,
// followed by its characters before pos.
std::string NextMarqueeText(const std::string& source, int32_t length, int32_t& pos);

// True when a poll of the awaited program gave anything but the time-out result (258): the
// program has ended, or there is no valid handle to wait for.
bool AwaitedProgramEnded(uint32_t pollResult);
