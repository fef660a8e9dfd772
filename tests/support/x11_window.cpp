/*
 * Reads what the X server holds for a Wine window: the X window id from the property Wine sets on
 * it, then the icon words parsed out of xprop's output.
 */
#include "x11_window.h"

#include <sstream>

#include "linux_command.h"

unsigned long XWindowOf(HWND window) {
  return static_cast<unsigned long>(reinterpret_cast<ULONG_PTR>(GetPropA(window, "__wine_x11_whole_window")));
}

std::vector<uint32_t> XWindowIcon(HWND window) {
  const unsigned long id = XWindowOf(window);
  if (!id) return {};
  // xprop prints "_NET_WM_ICON(CARDINAL) = w, h, p, p, ..." with every word in decimal.
  const std::string output =
      RunLinuxCommand("xprop -id " + std::to_string(id) + " -f _NET_WM_ICON 32c '=$0+' _NET_WM_ICON").Output;
  const size_t equals = output.find('=');
  // Output that does not start with the property name, or has no '=', gives no words.
  if (output.rfind("_NET_WM_ICON", 0) != 0 || equals == std::string::npos) return {};
  std::vector<uint32_t> words;
  std::istringstream in(output.substr(equals + 1));
  // Each comma-separated piece is read as one decimal word; stoul skips its leading space.
  for (std::string word; std::getline(in, word, ',');) words.push_back(static_cast<uint32_t>(std::stoul(word)));
  return words;
}
