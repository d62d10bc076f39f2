#pragma once
#include "engine/random_source.h"
#include "game/game_session.h"
#include "scene/puzzle_scene.h"
#include "widgets/sound_playback.h"

struct PlatformWindow;

// What the input acts on: the game, its scene, the random source of the spins and the new
// puzzles, and the window that owns the system's dialogs (null without one). The view
// hands one to each handler, which turns the mouse into operations of the game and effects
// of the scene (sounds, spins, popups, pages).
struct PlayContext {
  GameSession& session;
  PuzzleScene& scene;
  RandomSource& random;
  PlatformWindow* window;

  // Plays `name` (relative to the data directory) unless the "Sounds" option is off.
  void PlaySound(const char* name) const { PlaySoundFile(name, session.Settings().sounds != 0); }
};
