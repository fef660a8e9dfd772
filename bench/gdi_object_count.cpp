#include "gdi_object_count.h"

#include <windows.h>

#include <cstring>
#include <set>

namespace {

std::set<HGDIOBJ>& Live() {
  static std::set<HGDIOBJ> live;
  return live;
}

template <class H> H Made(H handle) {
  if (handle) Live().insert(handle);
  return handle;
}

// The real functions, from gdi32 itself: calls through this program's import slots would come
// back to the wrappers.
template <class F> F Real(const char* name) {
  return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("gdi32.dll"), name)));
}
#define REAL(function) static const auto real = Real<decltype(&function)>(#function)

HBITMAP WINAPI CountedCreateCompatibleBitmap(HDC dc, int width, int height) {
  REAL(CreateCompatibleBitmap);
  return Made(real(dc, width, height));
}
HBITMAP WINAPI CountedCreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                                       DWORD offset) {
  REAL(CreateDIBSection);
  return Made(real(dc, info, usage, bits, section, offset));
}
HDC WINAPI CountedCreateCompatibleDC(HDC dc) {
  REAL(CreateCompatibleDC);
  return Made(real(dc));
}
HFONT WINAPI CountedCreateFontIndirectA(const LOGFONTA* font) {
  REAL(CreateFontIndirectA);
  return Made(real(font));
}
HRGN WINAPI CountedCreateRectRgn(int left, int top, int right, int bottom) {
  REAL(CreateRectRgn);
  return Made(real(left, top, right, bottom));
}
HRGN WINAPI CountedCreateRectRgnIndirect(const RECT* rect) {
  REAL(CreateRectRgnIndirect);
  return Made(real(rect));
}
HRGN WINAPI CountedExtCreateRegion(const XFORM* transform, DWORD size, const RGNDATA* data) {
  REAL(ExtCreateRegion);
  return Made(real(transform, size, data));
}
HBRUSH WINAPI CountedCreateSolidBrush(COLORREF color) {
  REAL(CreateSolidBrush);
  return Made(real(color));
}
BOOL WINAPI CountedDeleteObject(HGDIOBJ object) {
  REAL(DeleteObject);
  Live().erase(object);
  return real(object);
}
BOOL WINAPI CountedDeleteDC(HDC dc) {
  REAL(DeleteDC);
  Live().erase(dc);
  return real(dc);
}

struct Redirect {
  const char* name;
  void* wrapper;
};

const Redirect kRedirects[] = {
    {"CreateCompatibleBitmap", reinterpret_cast<void*>(CountedCreateCompatibleBitmap)},
    {"CreateDIBSection", reinterpret_cast<void*>(CountedCreateDIBSection)},
    {"CreateCompatibleDC", reinterpret_cast<void*>(CountedCreateCompatibleDC)},
    {"CreateFontIndirectA", reinterpret_cast<void*>(CountedCreateFontIndirectA)},
    {"CreateRectRgn", reinterpret_cast<void*>(CountedCreateRectRgn)},
    {"CreateRectRgnIndirect", reinterpret_cast<void*>(CountedCreateRectRgnIndirect)},
    {"ExtCreateRegion", reinterpret_cast<void*>(CountedExtCreateRegion)},
    {"CreateSolidBrush", reinterpret_cast<void*>(CountedCreateSolidBrush)},
    {"DeleteObject", reinterpret_cast<void*>(CountedDeleteObject)},
    {"DeleteDC", reinterpret_cast<void*>(CountedDeleteDC)},
};

}  // namespace

void StartCountingGdiObjects() {
  auto* base = reinterpret_cast<BYTE*>(GetModuleHandleA(nullptr));
  auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
  auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& directory = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  for (auto* import = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress); import->Name;
       ++import) {
    if (_stricmp(reinterpret_cast<const char*>(base + import->Name), "gdi32.dll") != 0) continue;
    auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + import->OriginalFirstThunk);
    auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + import->FirstThunk);
    for (; names->u1.AddressOfData; ++names, ++slots) {
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
      const char* name = reinterpret_cast<const char*>(
          reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData)->Name);
      for (const Redirect& redirect : kRedirects) {
        if (std::strcmp(name, redirect.name) != 0) continue;
        DWORD old;
        VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, PAGE_READWRITE, &old);
        slots->u1.Function = reinterpret_cast<ULONG_PTR>(redirect.wrapper);
        VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, old, &old);
      }
    }
  }
}

size_t LiveGdiObjects() {
  size_t count = 0;
  for (HGDIOBJ object : Live())
    if (GetObjectType(object)) ++count;
  return count;
}

size_t LiveGdiBitmaps() {
  size_t count = 0;
  for (HGDIOBJ object : Live())
    if (GetObjectType(object) == OBJ_BITMAP) ++count;
  return count;
}
