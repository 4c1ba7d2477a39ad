// screenredraw.h -- the parts of the screen the story and the party decide, drawn again.
#pragma once

// The door question as the story has it now (taken away where it does not) and the six
// character panels: after a load, and after a change of language under the settings window.
void redrawDoorQuestionAndPanels();
