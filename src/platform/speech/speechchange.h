// speechchange.h -- what a change of speech in the settings does: the backend is told.
#pragma once

// Speech switched, or its rate changed: the speech service connects, or follows the new pace.
void speechSettingChanged();
