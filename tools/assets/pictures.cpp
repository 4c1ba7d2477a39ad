// pictures.cpp -- writes the title strip, the panel, the portraits and the body figure into PIC.
#include "pictures.h"

#include <vector>

#include "asset_paths.h"
#include "body.h"
#include "fontsheet.h"
#include "palette.h"
#include "panel.h"
#include "portraits.h"
#include "title.h"

namespace {

const char* const PortraitNames[6] = {"PM001", "PM002", "PM003", "PW001", "PW002", "PW003"};

}  // namespace

void writePictures(const AssetPaths& paths) {
  const std::string pic = paths.gameDir + "/PIC/";
  Canvas title = drawTitleStrip();
  Canvas panel = drawPanelBackground();
  Canvas body = drawBodyFigure();
  writeTis(pic + "title.TIS", title);
  writeTis(pic + "char.TIS", panel);
  writeTis(pic + "invman.TIS", body);
  std::vector<Canvas> portraits;
  for (int i = 0; i < 6; ++i) {
    portraits.push_back(drawPortrait(i));
    writeTis(pic + PortraitNames[i] + ".TIS", portraits.back());
  }

  // A panel with its portrait in place shows how the two fit together.
  std::vector<Canvas> panels;
  for (const Canvas& portrait : portraits) {
    Canvas p = panel;
    blit(p, portrait, 1, 1);
    panels.push_back(p);
  }
  std::vector<const Canvas*> sheet;
  for (const Canvas& p : panels) sheet.push_back(&p);
  sheet.push_back(&panel);
  sheet.push_back(&body);
  writePng(paths.sheetDir + "/portraits.png", enlarge(composeSheet(sheet, 4, 4, colour::LogBack), 3));
  writePng(paths.sheetDir + "/title.png", enlarge(title, 2));
  writeFontSheet(paths.sheetDir);
}
