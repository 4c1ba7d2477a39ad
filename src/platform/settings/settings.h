// settings.h -- the player's choices as the game and the backends read them. Each one a setting
// of settingtable.cpp (its key, its values, its row and option) beside a run's own choices.
#pragma once

#include <string>

struct Settings {
  std::string language = "de";  // "de" or "en"
  bool fullscreen = false;      // open the window as desktop fullscreen
  int scale = 0;                // whole enlargement asked for; 0 the largest that fits
  bool mute = false;            // no speaker sound and no terminal bell
  int volume = 100;             // the speaker's volume in %, 0..100
  bool softSpeaker = true;      // the speaker heard as a small one in a case; false the bare square wave
  bool classic = false;         // the game exactly as it first was: no saves, no settings dialog, drawn pointer
  bool drawnCursor = false;     // the cursor drawn into the picture even where the host's pointer could carry it
  bool speech = false;          // the game speaks what it shows (speech=on, --speech, F2)
  int speechRate = 50;          // how fast it speaks, 0..100, 50 the speech service's own pace
  bool speechChosen = false;    // the file or the command line chose speech; else a screen reader decides
  std::string file;             // the remembered settings; empty when there is nowhere to keep them
  bool continueGame = false;    // --continue: the newest save after the title screens (this run only)
};
extern Settings settings;

// The speaker as it sounds: the classic game always has the bare square wave at full scale.
bool speakerIsSoft();
int speakerVolume();
