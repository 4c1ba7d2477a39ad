// savelist.h -- the saves of the save folder as "Laden" lists them: name, date and time, and
// the party's square, newest first.
#pragma once

#include <cstddef>
#include <string>

// One line a save, at most `most` of them, the newest first, lines parted by carriage returns;
// the automatic save is marked by a star, explained on a last line. Empty without a save.
std::string saveListText(std::size_t most);
