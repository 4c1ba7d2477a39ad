// view_faces.cpp -- the pictures drawn over a view tile where a special square shows a face, and their contact sheets.
#include "view_faces.h"

//
// A picture covers one face of one of the five squares at one place of the view; the game
// draws it over the tile with the code 254 left out. A face whose edge meets a corner of
// the tile (darkened, or split by a slit where the square behind is open) has one picture
// for each way that corner can look, so that the picture agrees with the tile around it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "asset_paths.h"
#include "imagefile.h"
#include "palette.h"
#include "sheet_text.h"
#include "view_colours.h"
#include "view_kinds.h"
#include "views.h"

namespace {

struct FacePlace {
  const char* code;
  FaceRef face;
  int variants;
  int x, y, width, height;      // the picture's place in the view; the game keeps the same table
  int firstColumn, lastColumn;  // the part of the face this picture holds
};

// Ahead in two halves (each with its own outer corner), the sides of the squares beside
// the party, then the front and the side of each square diagonally ahead.
const FacePlace Places[] = {
    {"VL", {0, 1, false}, 3, 107, 61, 113, 225, 0, 219},
    {"VR", {0, 1, false}, 3, 220, 61, 112, 225, 220, ViewWidth - 1},
    {"L1", {-1, 0, true}, 3, 0, 0, 108, 329, 0, ViewWidth - 1},
    {"R1", {1, 0, true}, 3, 331, 0, 108, 329, 0, ViewWidth - 1},
    {"L2", {-1, 1, false}, 1, 0, 61, 108, 225, 0, ViewWidth - 1},
    {"LS", {-1, 1, true}, 1, 107, 61, 57, 224, 0, ViewWidth - 1},
    {"R2", {1, 1, false}, 1, 331, 61, 108, 225, 0, ViewWidth - 1},
    {"RS", {1, 1, true}, 1, 275, 61, 57, 224, 0, ViewWidth - 1},
};

// The squares around the face for one of its pictures: the face's own square closed, the
// ones that decide its corner as the variant says, and every square that would hide it open.
ViewSquares sceneFor(const FacePlace& place, int variant) {
  ViewSquares s;  // all closed
  std::string code = place.code;
  bool leftSide = code[0] == 'L' || code == "VL";
  bool& near = leftSide ? s.left : s.right;
  bool& diagonal = leftSide ? s.aheadLeft : s.aheadRight;
  if (code == "VL" || code == "VR") {
    near = variant == 0;
    diagonal = variant == 2;
  } else if (code == "L1" || code == "R1") {
    s.ahead = variant == 0;
    diagonal = variant == 2;
  } else if (code[1] == '2') {
    near = true;
  } else {
    s.ahead = true;
  }
  return s;
}

std::string faceFileName(const ViewKind& kind, const FacePlace& place, int variant) {
  return std::string(kind.code) + place.code + std::to_string(variant);
}

[[noreturn]] void failFaces(const std::string& what) {
  std::fprintf(stderr, "tarvosk_assets: %s\n", what.c_str());
  std::exit(1);
}

// The pictures are cut to what the face can cover: the game's table of places must agree.
void checkPlace(const FacePlace& place) {
  const float Offsets[4][2] = {{0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}};
  int x0 = ViewWidth, y0 = ViewHeight, x1 = -1, y1 = -1;
  for (int variant = 0; variant < place.variants; ++variant) {
    ViewSquares scene = sceneFor(place, variant);
    for (int y = 0; y < ViewHeight; ++y)
      for (int x = place.firstColumn; x <= place.lastColumn; ++x) {
        bool covered = false;
        for (const auto& o : Offsets)
          covered =
              covered || sampleOnFace(scene, place.face, static_cast<float>(x) + o[0], static_cast<float>(y) + o[1]);
        if (!covered) continue;
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
  }
  if (x0 != place.x || y0 != place.y || x1 - x0 + 1 != place.width || y1 - y0 + 1 != place.height)
    failFaces(std::string("face ") + place.code + " covers " + std::to_string(x0) + "," + std::to_string(y0) + " " +
              std::to_string(x1 - x0 + 1) + "x" + std::to_string(y1 - y0 + 1) + ", not the place in the table");
}

Canvas renderFacePicture(const ViewKind& kind, const FacePlace& place, int variant) {
  std::vector<FacePixel> pixels =
      renderFace(sceneFor(place, variant), place.face, kind.shader, place.x, place.y, place.width, place.height);
  Canvas picture = makeCanvas(place.width, place.height, colour::Transparent);
  for (int y = 0; y < place.height; ++y)
    for (int x = 0; x < place.width; ++x) {
      const FacePixel& p = pixels[static_cast<size_t>(y) * place.width + x];
      int vx = place.x + x;
      if (!p.covered || vx < place.firstColumn || vx > place.lastColumn) continue;
      uint8_t index = ditheredIndexOn(p.colour, vx, place.y + y, p.material);
      // The transparent code stands for "leave the tile"; the palette never needs it here.
      setPixel(picture, x, y, index == colour::Transparent ? colour::Black : index);
    }
  return picture;
}

struct SheetView {
  const char* label;
  ViewSquares open;
  std::vector<std::pair<const char*, int>> faces;  // place code and variant
};

ViewSquares squares(bool ahead, bool left, bool aheadLeft, bool right, bool aheadRight) {
  return {ahead, left, aheadLeft, right, aheadRight};
}

// Each place and corner once, and the kind on all its faces at once, as the game draws it.
const std::vector<SheetView>& sheetViews() {
  static const std::vector<SheetView> views = {
      {"ahead", squares(false, false, false, false, false), {{"VL", 1}, {"VR", 1}}},
      {"ahead, slits", squares(false, false, true, false, true), {{"VL", 2}, {"VR", 2}}},
      {"ahead, sides open", squares(false, true, false, true, false), {{"VL", 0}, {"VR", 0}}},
      {"all round", squares(false, false, false, false, false), {{"VL", 1}, {"VR", 1}, {"L1", 1}, {"R1", 1}}},
      {"left", squares(true, false, false, false, false), {{"L1", 0}}},
      {"left, wall ahead", squares(false, false, false, false, false), {{"L1", 1}}},
      {"left, slit", squares(false, false, true, false, false), {{"L1", 2}}},
      {"ahead-left front", squares(false, true, false, false, false), {{"L2", 0}}},
      {"right", squares(true, false, false, false, false), {{"R1", 0}}},
      {"right, wall ahead", squares(false, false, false, false, false), {{"R1", 1}}},
      {"right, slit", squares(false, false, false, false, true), {{"R1", 2}}},
      {"ahead-right front", squares(false, false, false, true, false), {{"R2", 0}}},
      {"ahead-left side", squares(true, false, false, false, false), {{"LS", 0}}},
      {"ahead-right side", squares(true, false, false, false, false), {{"RS", 0}}},
      {"a way between", squares(true, false, false, false, false), {{"L1", 0}, {"R1", 0}, {"LS", 0}, {"RS", 0}}},
      {"fronts from the sides", squares(false, true, false, true, false), {{"VL", 0}, {"VR", 0}, {"L2", 0}, {"R2", 0}}},
  };
  return views;
}

const FacePlace& placeOf(const char* code) {
  for (const FacePlace& place : Places)
    if (std::string(place.code) == code) return place;
  failFaces(std::string("no face place ") + code);
}

}  // namespace

void writeViewFaces(const AssetPaths& paths) {
  for (const FacePlace& place : Places) checkPlace(place);
  for (const ViewKind& kind : viewKinds()) {
    std::map<std::string, Canvas> pictures;
    for (const FacePlace& place : Places)
      for (int variant = 0; variant < place.variants; ++variant) {
        std::string name = faceFileName(kind, place, variant);
        Canvas picture = renderFacePicture(kind, place, variant);
        writeTis(paths.gameDir + "/PIC/" + name + ".TIS", picture);
        pictures.emplace(std::string(place.code) + std::to_string(variant), std::move(picture));
      }
    std::vector<Canvas> cells;
    for (const SheetView& view : sheetViews()) {
      Canvas composed = plainViewTile(view.open);
      for (const auto& [code, variant] : view.faces) {
        const FacePlace& place = placeOf(code);
        blit(composed, pictures.at(std::string(code) + std::to_string(variant)), place.x, place.y, colour::Transparent);
      }
      cells.push_back(
          labelledCell(composed, std::string(kind.label) + ": " + view.label + " (" + tileName(view.open) + ")"));
    }
    std::vector<const Canvas*> sheet;
    for (const Canvas& cell : cells) sheet.push_back(&cell);
    Canvas full = composeSheet(sheet, 4, 6, colour::LogBack);
    std::string base = paths.sheetDir + "/view_faces_" + kind.code;
    writePng(base + ".png", full);
    writeHalfSizePng(base + "_small.png", full);
  }
}
