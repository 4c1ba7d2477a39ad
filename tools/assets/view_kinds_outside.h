// view_kinds_outside.h -- the open air among the special squares: the forest and the water.
#pragma once

#include "view_renderer.h"

KindSample forest(const FaceRay& ray);
KindSample water(const FaceRay& ray);
