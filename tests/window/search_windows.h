// The missing-target search's windows, seen from the test's thread.
#pragma once
#include <windows.h>

// True when window is a search window (its class is the search form's).
bool IsSearchWindow(HWND window);

// Counts the search windows made on this thread while it lives.
class SearchWindowCount {
public:
  SearchWindowCount();
  ~SearchWindowCount();
  SearchWindowCount(const SearchWindowCount&) = delete;
  SearchWindowCount& operator=(const SearchWindowCount&) = delete;
  int Made() const { return made_; }

private:
  static LRESULT CALLBACK Watch(int code, WPARAM wParam, LPARAM lParam);
  static SearchWindowCount* current_;
  HHOOK hook_;
  SearchWindowCount* previous_;
  int made_ = 0;
};
