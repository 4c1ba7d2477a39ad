// pof.cpp -- POF pictures (text rows of colour codes) read from PIC and drawn as they are.
#include "screen/pof.h"

#include <algorithm>
#include <cstring>

#include "lang/translate.h"
#include "platform/files/filecache.h"
#include "platform/files/hostfailure.h"
#include "platform/files/textfile.h"
#include "platform/video/graphics.h"
#include "screen/exitcodes.h"
#include "screen/fatal.h"
#include "screen/gamefiles.h"

void pictureNotFound(const std::string& name, const std::string& extension) {
  // The message names the picture as the caller did, with the format's extension after it.
  endWithLines({fill(tr("Grafikdatei %1 nicht gefunden.") + "\a", {picPath(name + extension)})}, ExitPictureMissing,
               lastHostFailure());
}

namespace {

// Column 0 and row 0 of the screen are never set by a POF picture.
void drawPofRow(int16_t x, int row, const std::string& line) {
  const int skip = std::max(1 - static_cast<int>(x), 0);
  if (row > 0 && skip < static_cast<int>(line.size()))
    putPixelRow(x + skip, row, reinterpret_cast<const uint8_t*>(line.data()) + skip,
                static_cast<int>(line.size()) - skip, TransparentColour);
}

// The rows as the file gives them: each line is drawn, the one the file ends with too (an
// empty file draws one empty line), down to the screen's last row.
void drawPofRows(int16_t x, int16_t y, const std::vector<std::string>& lines, bool complete) {
  int row = y;
  for (std::size_t k = 0;; ++k) {
    drawPofRow(x, row, k < lines.size() ? lines[k] : std::string());
    if (complete && k + 1 >= lines.size()) break;
    ++row;
    if (row >= ScreenHeight) break;
  }
}

void drawPofFromFile(int16_t x, int16_t y, const std::string& path, const std::string& name) {
  TextFile file;
  if (!textOpenRead(file, path)) pictureNotFound(name, ".POF");
  int row = y;
  for (;;) {
    drawPofRow(x, row, textReadLine(file));
    if (textEof(file)) break;
    ++row;
    if (row >= ScreenHeight) break;
  }
  textClose(file);
}

}  // namespace

void drawPofAsIs(int16_t x, int16_t y, const std::string& name) {
  // Kept on purpose: every POF draw paints the top-left screen pixel with the fill colour.
  drawBar(0, 0, 0, 0);
  // Nothing below the screen's last row can be seen: an endless file is not read to its end.
  const std::size_t rowsToRead = static_cast<std::size_t>(std::max(ScreenHeight - static_cast<int>(y), 1));
  const std::string path = picPath(pictureFileName(name, ".POF"));
  const auto picture = readTextLines(path, ScreenHeight);
  if (!picture) pictureNotFound(name, ".POF");
  if (picture->complete || picture->lines.size() >= rowsToRead)
    drawPofRows(x, y, picture->lines, picture->complete);
  else
    drawPofFromFile(x, y, path, name);  // a picture starting above the screen
}

std::string pictureFileName(const std::string& name, const std::string& defaultExtension) {
  if (name.size() >= 4 && name[name.size() - 4] == '.') return name;
  return name + defaultExtension;
}

void paintPofCorner() {
  // Only a change of the pixel is drawn: a pointer move must leave the frame as it was.
  if (getPixel(0, 0) != currentFill()) drawBar(0, 0, 0, 0);
}

PointerPicture pointerPicture(const std::string& name) {
  paintPofCorner();
  const auto picture = readTextLines(picPath(pictureFileName(name, ".POF")), ScreenHeight);
  if (!picture) pictureNotFound(name, ".POF");
  PointerPicture p;
  std::size_t width = 0;
  for (const std::string& line : picture->lines) width = std::max(width, line.size());
  if (width == 0) return p;
  p.width = static_cast<int>(width);
  p.height = static_cast<int>(picture->lines.size());
  p.indexes.assign(width * picture->lines.size(), TransparentColour);
  for (std::size_t row = 0; row < picture->lines.size(); ++row)
    std::memcpy(&p.indexes[row * width], picture->lines[row].data(), picture->lines[row].size());
  return p;
}
