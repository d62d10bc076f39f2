#pragma once
#include <cstdint>

// Names below this are cells of the board; panel buttons use higher ones.
constexpr int kFirstButtonName = 90;

// The first name of the nearest hit record in an OpenGL selection buffer of `entries`
// values holding `hitCount` records (count, min depth, max depth, names...); -1 when there
// is none. Among equally near records the earliest wins. Records that do not fit in the
// buffer (an overflow, a negative count) are not read.
int NearestHitName(const uint32_t* buffer, int entries, int hitCount);

// Stores a picking result: the picked id always; the hovered cell only while no popup or
// page is open, and then only for a cell or for nothing under the mouse.
void StorePickResult(int hitName, bool overlayOpen, int* pickedId, int* hoveredCell);
