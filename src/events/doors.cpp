// doors.cpp -- pending.
#include "events/doors.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

void showDoorQuestion() {}
void hideDoorQuestion() {}
void handleDoorButtons() {}
void pickLock() {}
void removeIronGate() {}
void forceDoor() {}
void useKey() {}
void playGateEncounter() {}
