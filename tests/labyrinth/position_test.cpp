// position_test.cpp -- the facing's letters, read and written where a save and the compass meet them, and its turns.
#include <gtest/gtest.h>

#include "labyrinth/position.h"
#include "support/labyrinth_fixtures.h"

namespace {

// East is the odd one: its letter is 'O', not 'E'. Checking both directions keeps facingLetter and
// facingOfLetter in step.
TEST(Facing, EachFacingHasItsLetterAndBack) {
  const struct {
    Facing facing;
    char letter;
  } cases[] = {{Facing::North, 'N'}, {Facing::East, 'O'}, {Facing::South, 'S'}, {Facing::West, 'W'}};
  for (const auto& c : cases) {
    EXPECT_EQ(facingLetter(c.facing), c.letter);
    EXPECT_EQ(facingOfLetter(c.letter), c.facing) << c.letter;
  }
}

TEST(Facing, OtherLettersGiveAFacingWithoutALetterThatNeverTurns) {
  // 'E' is here because East is written 'O', and 'n' because lower case is not accepted. Turning
  // the resulting facing must give the same value back.
  for (char letter : {'E', 'n', 'X', '?', '\0'}) {
    Facing f = facingOfLetter(letter);
    EXPECT_EQ(facingLetter(f), 0) << int{letter};
    EXPECT_EQ(turned(f, 1), f) << int{letter};
    EXPECT_EQ(turned(f, -1), f) << int{letter};
  }
  EXPECT_EQ(facingLetter(UnknownFacing), 0);
}

TEST(Facing, TurnsCountInQuartersEitherWay) {
  const struct {
    Facing from;
    int quarters;
    Facing to;
  } cases[] = {
      {Facing::North, 1, Facing::East},  {Facing::North, -1, Facing::West}, {Facing::West, 1, Facing::North},
      {Facing::South, 2, Facing::North}, {Facing::East, -5, Facing::North}, {Facing::South, 0, Facing::South},
  };
  // Turns wrap past West to North and may exceed a full circle: East by -5 is one whole turn back
  // and one quarter more, so North.
  for (const auto& c : cases) EXPECT_EQ(turned(c.from, c.quarters), c.to) << c.from << " by " << c.quarters;
}

}  // namespace
