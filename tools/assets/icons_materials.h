// icons_materials.h -- the materials the families of item pictures share.
#pragma once

#include "icons_grid.h"

// Materials shared by the families.
Material iron();      // steel blades and plates
Material darkIron();  // blackened iron
Material gold();
Material silver();
Material platinum();
Material wood();
Material leather();
Material fur();
Material linen();
Material bone();
Material copper();
Material brass();
Material blood();     // red cloth, rubies
Material sapphire();  // blue gems and liquids
Material emerald();   // green gems and liquids
Material violet();
Material glass();
Material parchment();
Material fire();
Material ice();
Material ebony();  // near-black wood, black iron
