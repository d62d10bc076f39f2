#pragma once
#include "platform_recorder.h"
#include "scene_view_fixture.h"

// A view on the known puzzle in a 1024 x 768 window with five cells left to fill (3 and 4
// side by side in the top middle box; 30, 40 and 41 in the centre box), its panels settled
// and no sound, box or dialog recorded yet.
class BoardInPlayTest : public SceneViewTest {
 protected:
  void SetUp() override {
    Recorder().Clear();
    ASSERT_TRUE(Open(1024, 768));
    SetPuzzle({3, 4, 30, 40, 41});
    Frames(3);
  }
};
