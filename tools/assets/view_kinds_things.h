// view_kinds_things.h -- the things among the special squares: the round stone, the boulder, the chest in its niche.
#pragma once

#include "view_renderer.h"

KindSample roundStone(const FaceRay& ray);
KindSample boulder(const FaceRay& ray);
KindSample smallChest(const FaceRay& ray);
