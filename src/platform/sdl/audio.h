// audio.h -- the audio device that plays the speaker's tones.
#pragma once

// Opens the audio device for the window; the first speaker switch calls it.
void openAudio();
void closeAudio();
// Milliseconds until the audio device may sleep after a silence, -1 while it needs no wake-up for it.
int audioNapDue();
// Lets the audio device sleep once it has been silent long enough; the next switch wakes it.
void napAudioIfDue();
