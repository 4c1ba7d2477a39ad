// view_kinds_gates.h -- the gates among the special squares: the iron gate and the lattice gates.
#pragma once

#include "view_renderer.h"

KindSample ironGate(const FaceRay& ray);
KindSample latticeGateToTheWoods(const FaceRay& ray);
KindSample latticeGateToTheDark(const FaceRay& ray);
