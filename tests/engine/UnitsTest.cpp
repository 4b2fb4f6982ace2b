#include <Velmont/FireMonkey/PDFium/Engine.hpp>

#include <gtest/gtest.h>

using namespace Velmont::FireMonkey::PDFium;

namespace {

TEST(Units, ConversionsAtDefaultPointsPerInch) {
  ASSERT_EQ(PointsPerInch, 72);
  EXPECT_DOUBLE_EQ(PointsToPixels(72, 96), 96);
  EXPECT_DOUBLE_EQ(PixelsToPoints(96, 96), 72);
  EXPECT_DOUBLE_EQ(PointsToInches(36), 0.5);
  EXPECT_DOUBLE_EQ(PixelsToInches(150, 300), 0.5);
  // Fractions survive: nothing is rounded.
  EXPECT_DOUBLE_EQ(PointsToPixels(1, 1), 1.0 / 72);
  EXPECT_DOUBLE_EQ(PixelsToPoints(1, 300), 72.0 / 300);
  EXPECT_DOUBLE_EQ(PointsToPixels(612, 150), 1275);
}

// PointsPerInch is global; put it back whatever the test's outcome.
class UnitsWithPointsPerInch : public ::testing::Test {
protected:
  void SetUp() override { Saved = PointsPerInch; }
  void TearDown() override { PointsPerInch = Saved; }
  int32_t Saved = 0;
};

TEST_F(UnitsWithPointsPerInch, EveryPointConversionReadsIt) {
  PointsPerInch = 100;
  EXPECT_DOUBLE_EQ(PointsToInches(50), 0.5);
  EXPECT_DOUBLE_EQ(PointsToPixels(100, 96), 96);
  EXPECT_DOUBLE_EQ(PixelsToPoints(96, 96), 100);
  // Pixels and inches do not involve points.
  EXPECT_DOUBLE_EQ(PixelsToInches(48, 96), 0.5);
}

TEST(Units, IsDigitAndToDigit) {
  for (char16_t C = u'0'; C <= u'9'; ++C) {
    EXPECT_TRUE(IsDigit(C));
    EXPECT_EQ(ToDigit(C), C - u'0');
  }
  // Only ASCII digits: neighbours and other scripts' digits are not.
  for (char16_t C : {u'/', u':', u'O', u' ', u'\0', u'\u0660', u'\uFF10', u'\u0130'})
    EXPECT_FALSE(IsDigit(C)) << "code unit " << int(C);
  // Unchecked by design.
  EXPECT_EQ(ToDigit(u'A'), 17);
}

TEST(Units, SetRectEmpty) {
  Fmx::TRect R{-1, 2, 300, -400};
  SetRectEmpty(R);
  EXPECT_EQ(R, Fmx::TRect{});
}

} // namespace
