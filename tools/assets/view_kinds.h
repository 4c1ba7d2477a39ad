// view_kinds.h -- what the special squares of the labyrinth look like in the view: one shader per kind.
#pragma once

#include <vector>

#include "view_renderer.h"

// A kind of closed square, by the three letters that begin the names of its face pictures.
struct ViewKind {
  const char* code;
  const char* label;  // for the contact sheets
  KindShader shader;
};
const std::vector<ViewKind>& viewKinds();
