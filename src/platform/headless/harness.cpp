// harness.cpp -- pending.
#include "platform/headless/harness.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

ScriptEvent key(uint8_t code, uint32_t after) { return {}; }
ScriptEvent extendedKey(uint8_t scan, uint32_t after) { return {}; }
ScriptEvent moveMouse(int x, int y, uint32_t after) { return {}; }
ScriptEvent buttons(int bits, uint32_t after) { return {}; }
std::vector<ScriptEvent> click(int x, int y, int bits, uint32_t after) { return {}; }
void harnessStart(const HarnessSetup& setup) {}
RunResult harnessRun(const std::function<void()>& body) { return {}; }
void harnessAppendScript(const std::vector<ScriptEvent>& events) {}
const std::vector<Tone>& harnessTones() { static std::vector<Tone> t; return t; }
const std::string& harnessConsole() { static std::string s; return s; }
uint32_t harnessClock() { return {}; }
bool harnessGraphicsOpen() { return {}; }
void harnessWritePng(const std::string& hostPath) {}
