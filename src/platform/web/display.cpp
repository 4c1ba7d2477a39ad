// display.cpp -- the game's canvas: the palette-indexed frame as RGBA, sent only where it changed.
#include <emscripten.h>

#include <cstring>

#include "platform/backend.h"
#include "platform/core/hostfailure.h"
#include "platform/core/textscreen.h"
#include "platform/web/display.h"
#include "platform/web/pagetext.h"
#include "platform/web/pointer.h"
#include "platform/web/webstate.h"

WebDisplayState webDisplay;

namespace {

constexpr std::size_t FramePixels = static_cast<std::size_t>(ScreenWidth) * ScreenHeight;

// clang-format off
EM_JS(int, webCanvasPresent, (), { return tarvoskPage.canvas ? 1 : 0; });
EM_JS(void, webPutRows, (const uint32_t* rgba, int top, int rows), { tarvoskPage.put(rgba, top, rows); });
EM_JS(void, webShowEnd, (int code, const char* text), { tarvoskPage.end(code, UTF8ToString(text)); });
EM_JS(int, webFullscreen, (), { return tarvoskPage.fullscreen() ? 1 : 0; });
EM_JS(void, webToggleFullscreen, (), { tarvoskPage.toggleFullscreen(); });
// clang-format on

uint8_t expand(uint8_t v) { return static_cast<uint8_t>((v > 63 ? 63 : v) * 255 / 63); }

// The colour registers as RGBA pixels in memory order, as the canvas takes them.
void paletteToRgba(const DacColour* dac, uint32_t* out) {
  for (int i = 0; i < 256; ++i)
    out[i] = 0xFF000000u | static_cast<uint32_t>(expand(dac[i].blue)) << 16 |
             static_cast<uint32_t>(expand(dac[i].green)) << 8 | expand(dac[i].red);
}

bool rowChanged(const uint8_t* now, int row) {
  const std::size_t at = static_cast<std::size_t>(row) * ScreenWidth;
  return std::memcmp(webDisplay.shown.data() + at, now + at, ScreenWidth) != 0;
}

}  // namespace

bool backendOpenDisplay() {
  if (webCanvasPresent() == 0) {
    noteHostFailure("no display could be opened: the page has no canvas");
    return false;
  }
  webDisplay.canvas = true;
  webDisplay.presentPending = true;
  webDisplay.shown.clear();
  return true;
}

// The canvas stays: like the monitor it shows the text screen once graphics are off.
void backendCloseDisplay() {}

// The page keeps the last text screen after the end; nothing is left to wait for.
bool backendShowsTextScreen() { return false; }

bool framePending() {
  return webDisplay.canvas && (displayFrame().version != webDisplay.presentedVersion || webDisplay.presentPending);
}

bool presentFrame(bool force) {
  applyPointer();
  if (!framePending()) return false;
  const uint32_t now = backendClock();
  if (!force && now - webDisplay.lastPresent < PresentInterval) return false;
  const DisplayFrame frame = displayFrame();
  const bool full = webDisplay.presentPending || webDisplay.shown.size() != FramePixels ||
                    std::memcmp(frame.dac, webDisplay.shownDac, sizeof webDisplay.shownDac) != 0;
  int top = 0, bottom = ScreenHeight;
  if (!full) {
    while (top < ScreenHeight && !rowChanged(frame.pixels, top)) ++top;
    while (bottom > top && !rowChanged(frame.pixels, bottom - 1)) --bottom;
  }
  webDisplay.presentedVersion = frame.version;
  webDisplay.presentPending = false;
  if (top == bottom) return false;
  uint32_t palette[256];
  paletteToRgba(frame.dac, palette);
  webDisplay.rgba.resize(FramePixels);
  const std::size_t first = static_cast<std::size_t>(top) * ScreenWidth;
  const std::size_t last = static_cast<std::size_t>(bottom) * ScreenWidth;
  for (std::size_t i = first; i < last; ++i) webDisplay.rgba[i] = palette[frame.pixels[i]];
  webPutRows(webDisplay.rgba.data(), top, bottom - top);
  webDisplay.shown.resize(FramePixels);
  std::memcpy(webDisplay.shown.data() + first, frame.pixels + first, last - first);
  std::memcpy(webDisplay.shownDac, frame.dac, sizeof webDisplay.shownDac);
  webDisplay.lastPresent = now;
  return true;
}

void showEndPage(int code) {
  // The canvas keeps what the monitor showed last: the graphics or the text screen.
  if (webDisplay.canvas) {
    webDisplay.presentPending = true;
    presentFrame(true);
  }
  webShowEnd(code, textScreenPageText().c_str());
}

// Fullscreen is the browser's, asked for as Alt+Enter does; the page sizes the picture itself.
bool backendFullscreen() { return webFullscreen() != 0; }
void backendSetFullscreen(bool on) {
  if (on != backendFullscreen()) webToggleFullscreen();
}
int backendWindowScale() { return 1; }
int backendLargestWindowScale() { return 0; }
void backendSetWindowScale(int) {}
