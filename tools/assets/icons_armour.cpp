// icons_armour.cpp -- the pictures of clothing and armour, items 54 to 74.
#include "icons_armour.h"

#include "icons_materials.h"
#include "icons_recipes.h"

// Paints the clothing and armour pictures from a table that pairs an item number with a shape name
// and four materials. paintRecipes clears the grid of that item and stamps the named shape on it,
// so the order of the rows is free and a second row for one number would replace the first. Shapes
// are reused under other paints: items 58 and 59 are both "harness", once in fur and once in
// leather. The item number indexes set.icons directly and must stay within 0 to 110.
void paintArmour(const ShapeBook& book, IconSet& set) {
  // Shapes: primary the cloth, leather or metal, secondary straps, accent rivets and bands.
  const IconRecipe recipes[] = {
      {54, "furcap", {fur(), fur(), fur(), fur()}},
      {55, "helm", {iron(), iron(), iron(), iron()}},
      {56, "reinforcedhelm", {iron(), iron(), iron(), brass()}},
      {57, "greathelm", {darkIron(), darkIron(), darkIron(), darkIron()}},
      {58, "harness", {fur(), fur(), fur(), fur()}},
      {59, "harness", {leather(), leather(), leather(), leather()}},
      {60, "bracer", {iron(), iron(), iron(), iron()}},
      {61, "reinforcedbracer", {iron(), iron(), iron(), brass()}},
      {62, "trousers", {linen(), linen(), linen(), linen()}},
      {63, "trousers", {leather(), leather(), leather(), leather()}},
      {64, "pelt", {fur(), fur(), fur(), fur()}},
      {65, "chainlegs", {iron(), iron(), iron(), iron()}},
      {66, "platelegs", {darkIron(), darkIron(), darkIron(), darkIron()}},
      {67, "shirt", {linen(), linen(), linen(), linen()}},
      {68, "shirt", {leather(), leather(), leather(), leather()}},
      {69, "chainshirt", {iron(), iron(), iron(), iron()}},
      {70, "breastplate", {darkIron(), darkIron(), darkIron(), brass()}},
      {71, "sandals", {leather(), leather(), leather(), leather()}},
      {72, "shoes", {leather(), leather(), leather(), leather()}},
      {73, "boots", {leather(), leather(), leather(), leather()}},
      {74, "ironboots", {darkIron(), darkIron(), darkIron(), iron()}},
  };
  paintRecipes(book, set, recipes, static_cast<int>(std::size(recipes)));
}
