/*
 * Checks a fixed-size text buffer that is written piece by piece, and a reader that hands out the
 * pieces of a separated text one at a time.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/InPlaceText.h"
#include "toolkit/TextSplit.h"

namespace {

TEST(InPlaceText, WritesPiecesAndNumbersUpToItsRoom) {
  toolkit::InPlaceText<24> text{"Art/", "Cards/"};
  text << "card_" << 12;
  EXPECT_EQ(text.view(), "Art/Cards/card_12");
  // The smallest long long takes 20 characters with its sign, which fills this buffer exactly.
  toolkit::InPlaceText<20> number;
  number << std::numeric_limits<long long>::min();
  EXPECT_EQ(std::string_view(number), "-9223372036854775808");

  // Full is allowed; one character more, or a number that does not fit, is not.
  toolkit::InPlaceText<4> small{"abcd"};
  EXPECT_EQ(small.view(), "abcd");
  EXPECT_THROW(small << "e", std::length_error);
  toolkit::InPlaceText<4> digits{"ab"};
  // "ab" and 123 would need five characters. The failed write leaves the text as it was, so 12
  // still fits afterwards and gives "ab12".
  EXPECT_THROW(digits << 123, std::length_error);
  EXPECT_NO_THROW(digits << 12);
  EXPECT_EQ(digits.view(), "ab12");
}

// SplitText is the reference, also for empty pieces in the middle and at the end. Next must throw
// once Done is true.
TEST(PieceReader, ReadsThePiecesSplitTextGivesThenThrows) {
  for (std::string_view text : {"a,b,c", "", ",", "a,,b,", "only"}) {
    const std::vector<std::string> split = toolkit::SplitText(text, ',');
    toolkit::PieceReader reader(text, ',');
    std::vector<std::string> read;
    while (!reader.Done()) read.emplace_back(reader.Next());
    EXPECT_EQ(read, split) << text;
    EXPECT_THROW(reader.Next(), std::out_of_range) << text;
  }
}

}  // namespace
