// doors.h -- the door question under the view and its three buttons.
#pragma once

void showDoorQuestion();
void hideDoorQuestion();
void handleDoorButtons();
void pickLock();
void removeIronGate();
void forceDoor();
void useKey();
void playGateEncounter();
