// Tests the arguments a flow is given: main()'s after the program's name, and
// texts with their lengths, a NUL included.
#include "console/arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace stardate {

namespace {

TEST(ArgumentsOf, DropsTheProgramsName) {
  const char* const argv[] = {"kalup", "41153.7", ""};
  EXPECT_EQ(ArgumentsOf(3, argv), (std::vector<std::string_view>{"41153.7", ""}));
  EXPECT_TRUE(ArgumentsOf(1, argv).empty());
  EXPECT_TRUE(ArgumentsOf(0, argv).empty());  // a program may be started with no argv[0]
}

TEST(ArgumentViews, KeepEachTextWhole) {
  const std::vector<std::string> texts = {std::string("41153.7\0junk", 12), ""};
  const auto views = ArgumentViews(texts);
  ASSERT_EQ(views.size(), 2u);
  EXPECT_EQ(views[0].size(), 12u);
  EXPECT_EQ(views[0].data(), texts[0].data());
  EXPECT_EQ(views[1], "");
}

}  // namespace

}  // namespace stardate
