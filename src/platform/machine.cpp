// machine.cpp -- pending.
#include "platform/machine.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

uint8_t* heapTake(uint32_t size) { return {}; }
void heapGive(uint8_t* block, uint32_t size) {}
int32_t heapTotalFree() { return {}; }
int32_t heapLargestFree() { return {}; }
bool keyPressed() { return {}; }
uint8_t readKey() { return {}; }
MouseRegisters mouseDriver(uint16_t function) { return {}; }
void speakerOn(uint16_t frequency) {}
void speakerOff() {}
void waitMilliseconds(uint16_t milliseconds) {}
uint32_t clockMilliseconds() { return {}; }
void randomize() {}
uint32_t randomNumber(uint32_t n) { return {}; }
void consoleInit() {}
void consoleClear() {}
void consoleWrite(const std::string& text) {}
void consoleLineEnd() {}
[[noreturn]] void endProgram(int code) { for (;;) {} }
[[noreturn]] void runtimeError(int code, const std::string& what, const std::string& path, int hostErrno) { for (;;) {} }
void setQuitHandler(void (*handler)()) {}
