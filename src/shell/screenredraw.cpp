// screenredraw.cpp -- the door question and the panels drawn again as the story and party have them.
#include "shell/screenredraw.h"

#include "events/doors.h"
#include "events/storyflags.h"
#include "party/panels.h"

void redrawDoorQuestionAndPanels() {
  const bool doorQuestion = storyFlags().doorQuestionShown != 0;
  hideDoorQuestion();
  if (doorQuestion) showDoorQuestion();
  for (int n = 1; n <= 6; ++n) drawCharacterPanel(n);
}
