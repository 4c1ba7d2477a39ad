// settingsdialog.h -- the settings window: language, display, window size, sound, volume and speaker.
#pragma once

#include "screen/rect.h"

// The room of the window's texts in characters of 8 pixels, in either language: a row's name,
// a value between its arrows, the volume's figure beside its bar, the title.
constexpr int SettingsNameRoom = 13;
constexpr int SettingsValueRoom = 21;
constexpr int SettingsFigureRoom = 6;
constexpr int SettingsTitleRoom = 38;

// The window's place before the player drags it.
ScreenRect settingsDialogWindow();
// Runs the dialog until OK, Return, Escape or its close box. Every change takes effect at once
// and is written to the settings file at once; after a change of language redrawBehind draws
// the screen under the window anew in the new language. True when anything was changed.
bool settingsDialog(void (*redrawBehind)());
