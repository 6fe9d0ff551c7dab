// The number texts the buff rules write: exact decimal products, effect factors,
// and the room a text is held in.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "buffs/BuffNumberText.h"
#include "config/TableNumber.h"

namespace {

using buffs::NumberText;

struct ProductCase {
  const char* a;
  const char* b;
  const char* text;  // the product as the rule writes it
  double value;      // the number it stands for, written out
};

TEST(BuffNumberText, ProductsAreExactAndParseToTheWrittenOutNumber) {
  const ProductCase cases[] = {
      {"50", "0.1", "5", 5},
      {"11000", "0.1", "1100", 1100},
      {"1000", "5", "5000", 5000},
      {"1000", "50", "5E+4", 5e4},
      {"20", "2.5E+16", "5E+17", 5e17},
      {"3.162", "20", "63.24", 63.24},
      {"0.5", "0.1", "0.05", 0.05},
      {"1.01", "1", "1.01", 1.01},
      {"5E+5", "3200000000000000000000000000", "16E+32", 1.6e33},
      // Two fractions of several digits: every digit of the product is kept.
      {"1.5625E+42", "1.7E+14", "265625E+51", 2.65625e56},
      {"0", "7.5E+3", "0", 0},
  };
  for (const ProductCase& c : cases) {
    const NumberText product = buffs::DecimalProduct(c.a, c.b);
    EXPECT_EQ(product.view(), c.text) << c.a << " x " << c.b;
    EXPECT_EQ(ParseTableNumber(product), c.value) << c.a << " x " << c.b;
  }
  EXPECT_THROW(buffs::DecimalProduct("1.2.3", "2"), std::invalid_argument);
  EXPECT_THROW(buffs::DecimalProduct("E+5", "2"), std::invalid_argument);
  EXPECT_THROW(buffs::DecimalProduct("12a", "2"), std::invalid_argument);
}

TEST(BuffNumberText, PercentFactorsAndScientificTexts) {
  const std::pair<int, const char*> factors[] = {{1, "1.01"}, {10, "1.1"},  {100, "2"},   {0, "1"},
                                                 {247, "3.47"}, {-7, "0.93"}, {-13, "0.87"}, {-100, "0"}};
  for (const auto& [percent, text] : factors) EXPECT_EQ(buffs::PercentFactor(percent).view(), text) << percent;
  EXPECT_EQ(buffs::Scientific("2.5", 16).view(), "2.5E+16");
  EXPECT_EQ(buffs::WholeNumber(-1234567890123).view(), "-1234567890123");
}

TEST(BuffNumberText, ATextLongerThanItsRoomThrowsInsteadOfOverrunning) {
  const std::string full(NumberText::kRoom, '9');
  NumberText text(full);
  EXPECT_EQ(text.view(), full);
  EXPECT_THROW(text.Append("0"), std::length_error);
  EXPECT_THROW(text.Append(7), std::length_error);
  EXPECT_EQ(text.view(), full);  // a refused piece leaves the text as it was
  EXPECT_THROW(NumberText(full + "9").view(), std::length_error);
  EXPECT_THROW(NumberText(std::string(NumberText::kRoom - 1, '1')).Append(12), std::length_error);
}

}  // namespace
