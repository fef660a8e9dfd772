// The pure rules of button animation and of the select-sound file names.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The next frame of a button in animation mode `mode` showing frame `frame` of a state with
// frames 0 to `count` (count above 0). Returns false when the button is left alone; otherwise
// `frame` is the frame to show. `direction` (0 forward, 1 backward) drives the ping-pong modes;
// `random` is a uniformly distributed number in [0, 1) for mode 1.
bool NextAnimationFrame(int32_t mode, int32_t count, int32_t& frame, int32_t& direction, double random);

// The select-sound files tried for button n of the menu named menuName, in order.
std::vector<std::string> SelectSoundCandidates(const std::string& menuName, int32_t n);

// The part of a menu name before its first "." (empty when it has none).
std::string MenuBaseName(const std::string& menuName);
