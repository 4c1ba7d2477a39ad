// places_bench.cpp -- the cost of one pass of the main loop's notes for the focus, with the view
// of all characters open: as the pass before (the rule), and different at every pass.
#include <benchmark/benchmark.h>

#include <string>

#include "party/inventory.h"
#include "screen/places.h"
#include "screen/rect.h"

namespace {

// The command bar's buttons, the end button among them, and every character's backpack and
// slots; a changing pass has a button more every other time.
void notePass(bool extraButton) {
  static const std::string labels[] = {"Suchen", "Rasten", "Info", "Laden", "Speichern", "Einstellungen"};
  for (int i = 0; i < 6; ++i) noteButtonPlace(rectOf(0, 350 + 17 * i, 119, 367 + 17 * i), labels[i]);
  noteEndButton({0, 462, 119, 479}, "Ende");
  noteButtonPlace({0, 462, 119, 479}, "Ende");
  if (extraButton) noteButtonPlace({482, 352, 538, 368}, "Suchen");
  for (int n = 1; n <= 6; ++n) noteInventoryPlaces(n);
}

void placesPassAsBefore(benchmark::State& state) {
  resetPlaces();
  while (state.KeepRunning()) notePass(false);
  resetPlaces();
}
BENCHMARK(placesPassAsBefore);

void placesPassChanging(benchmark::State& state) {
  resetPlaces();
  bool extra = false;
  while (state.KeepRunning()) {
    notePass(extra);
    extra = !extra;
  }
  resetPlaces();
}
BENCHMARK(placesPassChanging);

}  // namespace
