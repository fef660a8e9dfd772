// The trace reaches a debug-output viewer: this test plays one, with the system's shared
// buffer and its two events.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "TarselUtils.h"

namespace {
struct DebugOutputViewer {
  HANDLE mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 4096, "DBWIN_BUFFER");
  HANDLE bufferReady = CreateEventA(nullptr, FALSE, TRUE, "DBWIN_BUFFER_READY");
  HANDLE dataReady = CreateEventA(nullptr, FALSE, FALSE, "DBWIN_DATA_READY");
  void* view = mapping ? MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 4096) : nullptr;
  ~DebugOutputViewer() {
    if (view) UnmapViewOfFile(view);
    for (HANDLE h : {mapping, bufferReady, dataReady})
      if (h) CloseHandle(h);
  }
  // The line the viewer received, empty when none came.
  std::string Received() const {
    if (WaitForSingleObject(dataReady, 0) != WAIT_OBJECT_0) return "";
    return static_cast<const char*>(view) + sizeof(DWORD);  // after the sender's process id
  }
};
}  // namespace

TEST(DebugTrace, ALineReachesAViewerThatStartedBeforeIt) {
  DebugOutputViewer viewer;
  ASSERT_TRUE(viewer.view && viewer.bufferReady && viewer.dataReady);
  Sleep(150);  // the trace looks for a viewer at most every 100 ms
  DebugTrace("Getting Image 7", 0);
  EXPECT_EQ(viewer.Received(), "**** Getting Image 7 **** ");
  SetEvent(viewer.bufferReady);
  DebugTrace("", -12);
  EXPECT_EQ(viewer.Received(), "**** -12 **** ");
}
