#include "sound_effects.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr float kPi = 3.14159265f;

// A fixed-seed generator, so the files come out byte-identical on every build.
struct NoiseSource {
  uint32_t state;
  float Next() {
    state = state * 1664525u + 1013904223u;
    return float(state >> 8) / float(1 << 24) * 2 - 1;
  }
};

float Seconds(size_t sample) { return float(sample) / kSoundSampleRate; }

// Adds a struck, decaying tone with a burst of noise at its start.
void AddKnock(std::vector<float>* out, float start, float pitch, float decay, float loudness, NoiseSource* noise) {
  size_t first = size_t(start * kSoundSampleRate);
  size_t length = size_t(decay * 6 * kSoundSampleRate);
  float lowPassed = 0;
  for (size_t i = 0; i < length && first + i < out->size(); ++i) {
    float t = Seconds(i);
    float envelope = std::exp(-t / decay) * std::fmin(1.0f, t * 4000);
    lowPassed += 0.35f * (noise->Next() - lowPassed);
    float tone = std::sin(2 * kPi * pitch * t) + 0.4f * std::sin(2 * kPi * pitch * 2.7f * t);
    float burst = lowPassed * std::exp(-t / 0.002f);
    (*out)[first + i] += loudness * (envelope * tone * 0.7f + burst);
  }
}

// Fades the last few milliseconds out so playback ends without a click.
void FadeTail(std::vector<float>* out) {
  size_t fade = size_t(0.004f * kSoundSampleRate);
  for (size_t i = 0; i < fade && i < out->size(); ++i) (*out)[out->size() - 1 - i] *= float(i) / float(fade);
}

}  // namespace

std::vector<float> SynthesizeHit() {
  std::vector<float> out(size_t(0.06f * kSoundSampleRate), 0.0f);
  NoiseSource noise{12345};
  AddKnock(&out, 0, 1850, 0.006f, 0.55f, &noise);
  AddKnock(&out, 0, 620, 0.012f, 0.25f, &noise);
  FadeTail(&out);
  return out;
}

std::vector<float> SynthesizeClose() {
  std::vector<float> out(size_t(0.16f * kSoundSampleRate), 0.0f);
  NoiseSource noise{777};
  AddKnock(&out, 0, 900, 0.010f, 0.45f, &noise);
  AddKnock(&out, 0.045f, 520, 0.018f, 0.55f, &noise);
  FadeTail(&out);
  return out;
}

std::vector<float> SynthesizeRoll() {
  std::vector<float> out(size_t(0.62f * kSoundSampleRate), 0.0f);
  NoiseSource noise{4242};
  // Impacts come quickly at first and spread out as the piece slows down.
  float time = 0.0f, gap = 0.022f, loudness = 0.5f;
  while (time < 0.52f) {
    float pitch = 1500 + 900 * (noise.Next() * 0.5f + 0.5f);
    float hit = loudness * (0.8f + 0.2f * noise.Next());
    AddKnock(&out, time, pitch, 0.004f, hit, &noise);
    AddKnock(&out, time, 380 + 80 * noise.Next(), 0.010f, 0.3f * hit, &noise);  // the piece's body
    time += gap * (0.8f + 0.4f * (noise.Next() * 0.5f + 0.5f));
    gap *= 1.13f;
    loudness *= 0.93f;
  }
  FadeTail(&out);
  return out;
}
