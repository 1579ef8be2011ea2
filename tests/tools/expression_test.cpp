/*
 * Checks how expressions in templates and conditions are worked out from one fixed set of
 * variables, and that faulty ones throw a ContentError with the expected words in its message.
 */
#include "tools/bake/expression.h"

#include <gmock/gmock.h>

namespace bake {
namespace {

// The results below take d as 3, so the later entry of a repeated name has to win. Text that reads
// as a number counts as one in sums, yet "07" is filled in unchanged.
const Variables kVariables{{"d", Value(9.0)}, {"d", Value("3")}, {"n", Value("07")}, {"pose", Value("sit")}};

TEST(Expression, FillsBraces) {
  // 10 - 3 - 2 groups from the left and gives 5, -1 % 3 gives 2 and not -1, angles are in degrees,
  // and pick() counts from 0. The branch not taken may hold 1 / 0 without an error.
  const std::pair<const char*, const char*> cases[] = {
      {"x{15 + 122 * d}y{d}", "x381y3"},
      {"{10 - d - 2} {(1 + 2) * -d} {d / 2} {-1 % d}", "5 -9 1.5 2"},
      {"ani{n} {n + 1} {pad(d)} {n == 7}", "ani07 8 03 1"},
      {"{pose + '-' + d}", "sit-3"},
      {"{pose == 'sit' and not d > 3 or 0}", "1"},
      {"{d < 3 ? 'few' : d <= 3 ? 'three' : 'many'}", "three"},
      {"{pose == 'sit' ? 0 : 1 / 0 + pose * 2}", "0"},
      {"{sin(30)} {cos(90)} {-sin(180)} {floor(-.5)} {abs(-2)} {min(4, d)} {max(4, d)}", "0.5 0 0 -1 2 3 4"},
      {"{pick(d - 2, 'a', '#fff', 'c')}", "#fff"}};
  for (const auto& [text, filled] : cases) EXPECT_EQ(interpolate(text, kVariables), filled) << text;
}

TEST(Expression, ConditionsMayHaveBraces) {
  EXPECT_TRUE(holds("pose", kVariables));
  EXPECT_TRUE(holds("{d} == 3", kVariables));
  EXPECT_FALSE(holds("{d - 3}", kVariables));
}

TEST(Expression, SaysWhatIsWrong) {
  // Three choices are numbered 0 to 2, so pick() with d = 3 finds none.
  const std::pair<const char*, const char*> cases[] = {{"{1 + e}", "unknown variable \"e\""},
                                                       {"{pose * 2}", "'sit' is not a number"},
                                                       {"{d / 0}", "division by zero"},
                                                       {"{pick(d, 1, 2, 3)}", "no choice 3"},
                                                       {"{tan(1)}", "no function \"tan\""},
                                                       {"{d = 3}", "unexpected \"= 3\""},
                                                       {"{(d}", "missing \")\""},
                                                       {"{d", "missing \"}\""}};
  for (const auto& [text, message] : cases) {
    const std::string source = text;
    EXPECT_THAT([&] { interpolate(source, kVariables); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
  }
}

}  // namespace
}  // namespace bake
