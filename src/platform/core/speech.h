// speech.h -- the voice's reset, for the platform's reset between headless runs.
#pragma once

void speechReset();
