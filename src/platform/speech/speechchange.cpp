// speechchange.cpp -- a change of speech in the settings, handed to the backend's speech service.
// Apart from the voice itself, which changes the settings (F2), so that the table of settings can
// name it without a circle.
#include "platform/speech/speechchange.h"

#include "platform/backend.h"
#include "platform/settings/settings.h"

void speechSettingChanged() {
  settings.speechChosen = true;
  backendSpeechChanged();
}
