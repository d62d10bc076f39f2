#pragma once
#include <vector>

constexpr int kSoundSampleRate = 44100;

// Mono samples in [-1, 1] at kSoundSampleRate, the same on every run.
std::vector<float> SynthesizeHit();    // a short bright button click
std::vector<float> SynthesizeClose();  // a lower double knock, a page closing
std::vector<float> SynthesizeRoll();   // a piece rattling round and settling
