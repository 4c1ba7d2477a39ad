// view_kinds_walls.h -- walls of another make among the special squares: the painted wall and the rubble.
#pragma once

#include "view_renderer.h"

KindSample paintedWall(const FaceRay& ray);
KindSample rubble(const FaceRay& ray);

// The painted plaster of the little room (shared by its walls and the chest's niche).
KindSample paintedPlaster(const FaceRay& ray, float u, float v);
