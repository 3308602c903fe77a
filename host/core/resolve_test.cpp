#include "host/core/resolve.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace vornelo::host {
namespace {

const std::set<std::string, std::less<>> kStored = {"/index.html",
                                                    "/practice.html",
                                                    "/practice.txt",
                                                    "/learn.html",
                                                    "/learn/inscript.html",
                                                    "/exams/index.html",
                                                    "/404.html",
                                                    "/brand/a b.png",
                                                    "/robots.txt",
                                                    "/practice/__flight__/data.txt"};

std::string resolve(std::string_view address) {
  return resolvePath(address, [](std::string_view p) { return kStored.contains(p); });
}

struct Case {
  const char* address;
  const char* expected;
};

// Every address gets a stored file or the home page; the not-found page is never picked.
TEST(ResolvePath, Table) {
  const std::string longPath = "/" + std::string(10 * 1024, 'a');
  const std::string longTraversal = [] {
    std::string s;
    while (s.size() < 10 * 1024) s += "/..";
    return s + "/practice";
  }();
  const Case cases[] = {
      {"/", "/index.html"},
      {"", "/index.html"},
      {"/practice", "/practice.html"},
      {"/practice/", "/practice.html"},
      {"/practice.html", "/practice.html"},
      {"/practice.txt", "/practice.txt"},
      {"/practice.txt?_rsc=1", "/practice.txt"},
      {"/learn/inscript?x=1", "/learn/inscript.html"},
      {"/learn/inscript#top", "/learn/inscript.html"},
      {"/learn/inscript?a=/b#c?d", "/learn/inscript.html"},
      {"/learn%2Finscript", "/learn/inscript.html"},
      {"/learn%2finscript", "/learn/inscript.html"},
      {"/%6Cearn", "/learn.html"},
      {"/exams", "/exams/index.html"},
      {"/exams/", "/exams/index.html"},
      {"/brand/a%20b.png", "/brand/a b.png"},
      {"/practice/__flight__/data.txt", "/practice/__flight__/data.txt"},
      {"/no-such-page", "/index.html"},
      {"/practice//", "/index.html"},  // only one trailing "/" is removed
      {"//practice", "/index.html"},
      {"/learn//inscript", "/index.html"},
      {"/../practice", "/index.html"},
      {"/learn/../practice", "/index.html"},
      {"/%2e%2e/%2e%2e/etc/passwd", "/index.html"},
      {"/practice%00", "/index.html"},
      {"/practice%00.html", "/index.html"},
      {"/%", "/index.html"},
      {"/practice%", "/index.html"},
      {"/practice%2", "/index.html"},
      {"/%zzpractice", "/index.html"},
      {"?", "/index.html"},
      {"#", "/index.html"},
      {"/?x=/practice", "/index.html"},
      {"practice", "/practice.html"},  // a target without its "/" (never sent by a browser)
  };
  for (const auto& c : cases) EXPECT_EQ(resolve(c.address), c.expected) << c.address;
  EXPECT_EQ(resolve(longPath), "/index.html");
  EXPECT_EQ(resolve(longTraversal), "/index.html");
  EXPECT_EQ(resolve(std::string_view("/practice\0.html", 15)), "/index.html");
}

TEST(PercentDecode, KeepsWhatIsNotAnEscape) {
  EXPECT_EQ(percentDecode("%41%42c"), "ABc");
  EXPECT_EQ(percentDecode("%E0%A4%95"), "\xE0\xA4\x95");  // DEVANAGARI LETTER KA
  EXPECT_EQ(percentDecode("%"), "%");
  EXPECT_EQ(percentDecode("a%4"), "a%4");
  EXPECT_EQ(percentDecode("%%41"), "%A");
  EXPECT_EQ(percentDecode("%00"), std::string(1, '\0'));
  EXPECT_EQ(percentDecode("%252F"), "%2F");  // decoded once only
}

}  // namespace
}  // namespace vornelo::host
