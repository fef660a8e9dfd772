// The demo menu's own small program: shows the parameters and the working folder that the menu
// started it with.
#include <windows.h>

#include <string>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR parameters, int) {
  char folder[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, folder);
  const std::string text = std::string("The demo menu started this program.\n\nParameters: ") + parameters +
                           "\nWorking folder: " + folder;
  MessageBoxA(nullptr, text.c_str(), "Orvandel demo program", MB_OK | MB_ICONINFORMATION);
  return 0;
}
