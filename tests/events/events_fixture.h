// events_fixture.h -- the event tests' party, map and main-loop passes.
#pragma once

#include <string>
#include <vector>

#include "events/doors.h"
#include "events/storyflags.h"
#include "labyrinth/position.h"
#include "labyrinth/view.h"
#include "party/party.h"
#include "screen/cursor.h"
#include "screen/messagelog.h"
#include "support/labyrinth_fixtures.h"
#include "support/party_changes.h"
#include "support/probes.h"

class EventsTest : public LabyrinthTest {
 protected:
  // Walls everywhere except the squares the events stand on; the party is only put there.
  void SetUp() override {
    LabyrinthTest::SetUp();
    writeMap(labWithOpenSquares({{9, 7}, {9, 23}, {11, 6}, {11, 8}, {11, 22}, {10, 23}, {12, 18}, {11, 25}}));
    const char* names[] = {"Eins", "Zwei", "Drei", "Vier", "Fuenf", "Sechs"};
    for (int n = 1; n <= 6; ++n) {
      changeCharacter(n, [&](Character& c) {
        c = {};
        c.name = names[n - 1];
        c.health = {100, 100};
        c.stamina = {100, 100};
      });
    }
  }

  void standAt(uint8_t row, uint8_t column, Facing facing) { setLabPosition({row, column, facing}); }

  // What the main loop does for the door buttons, a few passes long.
  static void doorPasses(int passes = 8) {
    for (int k = 0; k < passes; ++k) {
      pollMouse();
      handleDoorButtons();
    }
  }

  // The map square as the working copy now holds it.
  char square(int row, int column) const {
    std::string map = workCopy();
    std::string start = std::string("\r\n") + static_cast<char>(48 + row);
    std::size_t at = map.find(start);
    if (at == std::string::npos) return '\0';
    return map[at + 2 + 1 + static_cast<std::size_t>(column)];
  }
};
