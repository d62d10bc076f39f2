#pragma once
// Inside the platform layer (and its tests): the page canvas drawn with cairo, for the
// print context and for any other cairo surface.
#include <cairo.h>

#include "platform/platform.h"

// Makes the job's drawPage calls on `cr`, whose user space has its origin at the top-left
// corner of the printable area and y growing downward, at `unitsPerTwip` user units per
// twip; the printable area is `width` x `height` twips. Leaves the context's state as it
// found it. Fonts come from fontconfig: the family asked for when the system has it, else
// the fallback family, else fontconfig's nearest match.
void DrawPageOnCairo(cairo_t* cr, double unitsPerTwip, int width, int height, const PlatformPrintJob& job);
