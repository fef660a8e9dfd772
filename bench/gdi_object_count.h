// Counts the GDI objects this program holds. The system's own count (GetGuiResources) is 0
// under Wine, so the benchmark redirects this program's imports of the GDI functions that make
// and free objects (bitmaps, DIB sections, memory DCs, fonts, regions, brushes) to counting
// wrappers: nothing in the programs' code changes for it.
#pragma once
#include <cstddef>

// Redirects the imports; call once, before any object is made.
void StartCountingGdiObjects();
// Objects made since the start that still exist (a region the system took over and freed is
// no longer counted), and how many of those are bitmaps.
size_t LiveGdiObjects();
size_t LiveGdiBitmaps();
