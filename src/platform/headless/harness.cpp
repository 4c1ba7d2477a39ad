// harness.cpp -- the test controls of the headless backend: script, runs, snapshots.
#include "platform/headless/harness.h"

#include <cmath>

#include <png.h>

#include <cstdio>
#include <stdexcept>

#include "platform/core/console.h"
#include "platform/core/dos.h"
#include "platform/core/failure.h"
#include "platform/core/hostopen.h"
#include "platform/core/platformreset.h"
#include "platform/core/textscreen.h"
#include "platform/headless/headlessstate.h"
#include "platform/video/graphics.h"

namespace {

// Runs a game routine against scripted input and collects what it did. harnessStart wipes the
// shared headless record, resets the platform and lays the setup's events on a timeline.
// harnessRun then calls the routine, while the backend's polls and waits deliver due events and
// add tones and message boxes to the same record. That record grows from run to run, so each
// result holds only what was added since its run began. The snapshot functions read the record or
// the screen as it stands.
void recordConsole(const std::string& text) { headless.console += text; }

// Faults match on the bare file name, so the folder plays no part; without a slash, rfind's npos
// plus 1 wraps to 0 and the whole path is the name. The first fault of the right name and kind
// decides, and later ones are not consulted.
int injectFault(const std::string& hostPath, bool creating, uint64_t offset, std::size_t* count) {
  std::string leaf = hostPath.substr(hostPath.rfind('/') + 1);
  for (const FileFault& f : headless.setup.faults) {
    if (f.name != leaf || f.atCreate != creating) continue;
    if (creating) return f.error;
    // The write that crosses the limit is cut to what still fits: with afterBytes 100, 20 bytes at
    // offset 90 give a count of 10 along with the error.
    if (offset + *count <= f.afterBytes) return 0;
    *count = offset >= f.afterBytes ? 0 : static_cast<std::size_t>(f.afterBytes - offset);
    return f.error;
  }
  return 0;
}

// Each delay counts from the event before it, not from now: delays of 20 and 30 after a lastDue of
// 100 fall due at 120 and 150. Due times thus stay in order, which delivery relies on when it
// stops at the first event not yet due.
void schedule(const std::vector<ScriptEvent>& events) {
  for (const ScriptEvent& e : events) {
    headless.lastDue += e.after;
    headless.script.push_back({e, headless.lastDue});
  }
}

}  // namespace

ScriptEvent key(uint8_t code, uint32_t after) { return {after, ScriptEvent::Key, code, 0}; }
ScriptEvent extendedKey(uint8_t scan, uint32_t after) { return {after, ScriptEvent::ExtendedKey, scan, 0}; }
ScriptEvent moveMouse(int x, int y, uint32_t after) { return {after, ScriptEvent::MouseMove, x, y}; }
ScriptEvent buttons(int bits, uint32_t after) { return {after, ScriptEvent::MouseButtons, bits, 0}; }
ScriptEvent tap(int x, int y, int bits, uint32_t after) { return {after, ScriptEvent::MouseTap, x, y, bits}; }
ScriptEvent closeWindow(uint32_t after) { return {after, ScriptEvent::CloseWindow, 0, 0}; }

ScriptEvent padButton(PadButton button, bool down, uint32_t after, int pad) {
  return {after, ScriptEvent::PadButtonEvent, static_cast<int>(button), down ? 1 : 0, pad};
}

ScriptEvent padAxis(PadAxis axis, float value, uint32_t after, int pad) {
  // Event fields are whole numbers, so the axis travels in thousandths, 0.5 as 500, and the
  // backend divides by 1000 on delivery.
  return {after, ScriptEvent::PadAxisEvent, static_cast<int>(axis), static_cast<int>(std::lround(value * 1000)), pad};
}

std::vector<ScriptEvent> padPress(PadButton button, uint32_t after, uint32_t hold) {
  // The release's delay counts from the press, so hold is the time the button stays down.
  return {padButton(button, true, after), padButton(button, false, hold)};
}

std::vector<ScriptEvent> click(int x, int y, int bits, uint32_t after) {
  // The delay applies to all three steps, so the release comes 3 * after from the event before. A
  // poll applies at most one mouse event, so press and release reach the game in separate polls,
  // unlike a tap.
  return {moveMouse(x, y, after), buttons(bits, after), buttons(0, after)};
}

void harnessStart(const HarnessSetup& setup) {
  headless = {};
  headless.setup = setup;
  // Installed before the reset, so that text written during it is recorded too.
  setConsoleObserver(recordConsole);
  keepStartDirectoryNames(setup.keepDirectoryNames);
  platformReset(setup.heapSize);
  setHostFileFault(setup.faults.empty() ? nullptr : injectFault);
  setMessageBoxes(setup.messageBoxOption);
  // The script's first delay counts from the clock as the reset leaves it.
  headless.lastDue = headless.clock;
  schedule(setup.script);
}

RunResult harnessRun(const std::function<void()>& body) {
  RunResult result;
  // Marks where each log stands now; the result is cut from these points on.
  std::size_t consoleStart = headless.console.size();
  std::size_t tonesStart = headless.tones.size();
  std::size_t clearsStart = headless.clears.size();
  // A snapshot and not a log, so it is emptied: otherwise a run that shows no text screen would
  // report an earlier one's.
  headless.shownTextScreen.clear();
  std::size_t problemsStart = reportedProblems().size();
  std::size_t boxesStart = headless.messageBoxes.size();
  std::size_t utterancesStart = headless.utterances.size();
  setConsoleObserver(recordConsole);
  forgetRuntimeError();
  try {
    body();
  } catch (const HeadlessProgramEnd& end) {
    result.ended = !end.scriptExhausted;
    result.exitCode = end.code;
    result.scriptExhausted = end.scriptExhausted;
    result.errorText = lastRuntimeErrorLine();
  }
  result.console = headless.console.substr(consoleStart);
  // Clears are logged as offsets in the whole console text; with a run starting at 100, a clear at
  // 120 becomes 20.
  for (std::size_t k = clearsStart; k < headless.clears.size(); ++k)
    result.consoleClears.push_back(headless.clears[k] - consoleStart);
  result.tones.assign(headless.tones.begin() + static_cast<std::ptrdiff_t>(tonesStart), headless.tones.end());
  result.clock = headless.clock;
  result.shownTextScreen = headless.shownTextScreen;
  result.problems = reportedProblems().substr(problemsStart);
  result.messageBoxes.assign(headless.messageBoxes.begin() + static_cast<std::ptrdiff_t>(boxesStart),
                             headless.messageBoxes.end());
  result.utterances.assign(headless.utterances.begin() + static_cast<std::ptrdiff_t>(utterancesStart),
                           headless.utterances.end());
  return result;
}

void harnessAppendScript(const std::vector<ScriptEvent>& events) {
  // A script that had run dry continues from now, not from its old last event.
  if (headless.lastDue < headless.clock) headless.lastDue = headless.clock;
  schedule(events);
}

const std::vector<Tone>& harnessTones() { return headless.tones; }
const std::string& harnessConsole() { return headless.console; }
uint32_t harnessClock() { return headless.clock; }
bool harnessGraphicsOpen() { return graphicsOpen(); }
const HarnessPointer& harnessPointer() { return headless.pointer; }
const std::vector<Utterance>& harnessUtterances() { return headless.utterances; }
int harnessSpeechStops() { return headless.speechStops; }
const std::vector<uint64_t>& harnessKeyCpuTimes() { return headless.keyCpuTimes; }

std::vector<std::string> harnessTextScreen() {
  std::vector<std::string> rows;
  for (int r = 0; r < TextRows; ++r) {
    std::string row = textScreenRow(r);
    // On a row of spaces the search gives npos, which plus 1 is 0, so the whole row is erased.
    row.erase(row.find_last_not_of(' ') + 1);
    rows.push_back(row);
  }
  return rows;
}

namespace {

void writePng(const std::string& hostPath, const uint8_t* pixels, const DacColour* dac) {
  FILE* out = std::fopen(hostPath.c_str(), "wb");
  if (!out) throw std::runtime_error("cannot create " + hostPath);
  // Made before the jump target: a jump back from the writer must not pass over its construction.
  std::vector<png_byte> row(ScreenWidth * 3);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports an error by jumping back here with a nonzero value, so the writer and the file
  // are released at this point before the exception leaves.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(out);
    throw std::runtime_error("cannot write " + hostPath);
  }
  png_init_io(png, out);
  png_set_IHDR(png, info, ScreenWidth, ScreenHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < ScreenHeight; ++y) {
    for (int x = 0; x < ScreenWidth; ++x) {
      const DacColour& c = dac[pixels[y * ScreenWidth + x]];
      // DAC levels run from 0 to 63 and are stretched to 0 to 255 in whole numbers: 63 gives 255,
      // 32 gives 129.
      row[x * 3 + 0] = static_cast<png_byte>(c.red * 255 / 63);
      row[x * 3 + 1] = static_cast<png_byte>(c.green * 255 / 63);
      row[x * 3 + 2] = static_cast<png_byte>(c.blue * 255 / 63);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // A small picture sits wholly in the stdio buffer until here; a full disk shows only now.
  if (std::fclose(out) != 0) throw std::runtime_error("cannot write " + hostPath);
}

}  // namespace

void harnessWritePng(const std::string& hostPath) { writePng(hostPath, screenPixels(), dacRegisters()); }

void harnessWriteDisplayPng(const std::string& hostPath) {
  DisplayFrame frame = displayFrame();
  writePng(hostPath, frame.pixels, frame.dac);
}

const uint8_t* harnessDisplayPixels() { return displayFrame().pixels; }

bool harnessFullscreen() { return headless.fullscreen; }
int harnessWindowScale() { return headless.windowScale; }
