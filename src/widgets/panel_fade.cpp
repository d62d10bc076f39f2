/*
 * Moves a panel's opacity linearly towards shown or hidden by elapsed time.
 */
#include "widgets/panel_fade.h"

namespace {

float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

}  // namespace

float FadedAlpha(float alpha, bool shown, float seconds) {
  const float step = kPanelFadePerSecond * seconds;
  if (shown && alpha < 1.0f) alpha += step;
  if (!shown && alpha > 0.0f) alpha -= step;
  // Cuts any overshoot: 0.9 shown for 0.1 s gives 1.3, then 1.
  return Clamp01(alpha);
}
