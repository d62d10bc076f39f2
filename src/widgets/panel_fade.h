#pragma once

// How fast a panel fades: from transparent to opaque, or back, in a quarter of a second.
constexpr float kPanelFadePerSecond = 4.0f;

// The opacity of a panel at `alpha` after `seconds` of fading in (while `shown`) or out:
// moved by kPanelFadePerSecond * `seconds` towards 1 or 0, and kept within [0, 1].
float FadedAlpha(float alpha, bool shown, float seconds);
// Whether no step, however long, would move `alpha`: opaque and shown, or transparent and
// not.
inline bool FadeAtRest(float alpha, bool shown) { return shown ? alpha == 1.0f : alpha <= 0.0f; }
