#include "animation_rules.h"

bool NextAnimationFrame(int32_t mode, int32_t count, int32_t& frame, int32_t& direction, double random) {
  int32_t f = frame;
  switch (mode) {
    case 0:
      if (f == 0) return false;
      f = 0;
      break;
    case 1:
      f = static_cast<int32_t>(random * (static_cast<double>(count) + 1));
      break;
    case 2:
      if (++f > count) return false;
      break;
    case 3:
      if (++f > count) f = 0;
      break;
    case 4:
    case 5:
      f += direction == 0 ? 1 : -1;
      if (f > count) {
        f = count - 1;
        direction = 1;
      }
      if (f < 0) {
        if (mode == 4) return false;
        f = 1;
        direction = 0;
      }
      break;
    default:
      break;
  }
  frame = f;
  return true;
}

std::string MenuBaseName(const std::string& menuName) {
  const size_t dot = menuName.find('.');
  return dot == std::string::npos ? std::string() : menuName.substr(0, dot);
}

std::vector<std::string> SelectSoundCandidates(const std::string& menuName, int32_t n) {
  const std::string number = std::to_string(n);
  return {MenuBaseName(menuName) + "s" + number + ".wav", "select" + number + ".wav", "select.wav"};
}
