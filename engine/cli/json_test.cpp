// The JSON reader and writer live in the command-line tool, not in the engine library, so the
// test compiles them in directly.
#include "engine/cli/json.cpp"  // NOLINT(build/include)

#include <gtest/gtest.h>

namespace vornelo::cli::json {
namespace {

// Round trips keep Devanagari as UTF-8 and escape only what JSON requires.
TEST(Json, WritesAndReadsBack) {
  const Value v = Object{{"seq", Array{"f", "d", nullptr, "\u2325!"}},
                         {"next", -1},
                         {"q", "a\"b\\c\n\x01"},
                         {"hi", "\u0915\u093f"}};
  const std::string s = write(v);
  EXPECT_EQ(s,
            "{\"seq\":[\"f\",\"d\",null,\"\u2325!\"],\"next\":-1,\"q\":\"a\\\"b\\\\c\\n\\u0001\","
            "\"hi\":\"\u0915\u093f\"}");
  EXPECT_EQ(parse(s), v);
  EXPECT_EQ(write(Value(2.5)), "2.5");
  EXPECT_EQ(write(Value(85.7)), "85.7");  // a measure prints as people read it
}

TEST(Json, DecodesEscapes) {
  EXPECT_EQ(parse(R"("\u0915\ud83d\ude00\/")")->asString(), "\u0915\U0001F600/");
  // A lone surrogate cannot be UTF-8; it becomes the replacement character.
  EXPECT_EQ(parse(R"("\ud800x")")->asString(), "\uFFFDx");
  EXPECT_EQ(parse(" [ 1 , {\"a\" : [] } ] ")->asArray().size(), 2u);
  EXPECT_EQ(parse("{\"a\":1,\"a\":2}")->get("a")->asNumber(), 1);
}

// Bad input is none, never an exception or a crash.
TEST(Json, RejectsBadInput) {
  for (const char* bad : {"",    " ",   "[",     "[1,]",  "{\"a\"}", "{a:1}",     "01",
                          "1.",  "-",   "1e",    "\"abc", "\"\t\"",  "\"\\x\"",   "\"\\u12\"",
                          "tru", "nul", "[1] x", "NaN",   "1e999",   "{\"a\":1,}"}) {
    EXPECT_FALSE(parse(bad).has_value()) << bad;
  }
  EXPECT_TRUE(parse(std::string(64, '[') + std::string(64, ']')).has_value());
  EXPECT_FALSE(parse(std::string(100000, '[') + std::string(100000, ']')).has_value());
}

}  // namespace
}  // namespace vornelo::cli::json
