#include "host/tools/pack.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/core/page_store.h"

namespace vornelo::host {
const PageStore& fixtureStore();
namespace {

using pack::inlineScripts;
using Scripts = std::vector<std::string>;

// What counts as an inline script decides which hashes a page's policy lists; a miss blocks a
// script on that page, an extra entry is harmless.
TEST(InlineScripts, FindsWhatTheBrowserRuns) {
  EXPECT_EQ(inlineScripts("<script>a</script><script src=x.js></script><script>b</script>"),
            (Scripts{"a", "b"}));
  EXPECT_EQ(inlineScripts("<SCRIPT type=\"application/ld+json\">{}</SCRIPT >"), (Scripts{"{}"}));
  EXPECT_EQ(inlineScripts("<script data-x=\"a>src=\">x</script>"), (Scripts{"x"}));
  EXPECT_EQ(inlineScripts("<script\nasync>x</script>"), (Scripts{"x"}));
  EXPECT_EQ(inlineScripts("<script data-src=1>x</script>"), (Scripts{"x"}));
  EXPECT_EQ(inlineScripts("<script>if (a<b) x('<p>')</script>"), (Scripts{"if (a<b) x('<p>')"}));
  EXPECT_EQ(inlineScripts("<script>\r\na\rb\r\n</script>"), (Scripts{"\na\nb\n"}));
  EXPECT_EQ(inlineScripts("<script></script>"), (Scripts{""}));
  EXPECT_EQ(inlineScripts("<!-- <script>no</script> --><scripts>no</scripts>"), Scripts{});
  EXPECT_EQ(inlineScripts("<noscript>no</noscript>"), Scripts{});
  EXPECT_EQ(inlineScripts("<script>unterminated"), (Scripts{"unterminated"}));
  EXPECT_EQ(inlineScripts("<script"), Scripts{});
}

TEST(ScriptHash, IsBase64OfSha256) {
  // printf '' | openssl dgst -sha256 -binary | base64
  EXPECT_EQ(pack::scriptHash(""), "sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU=");
}

std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Files on disk -> pack -> compiled store -> lookup -> decompress gives back every byte.
TEST(Pack, RoundTripThroughTheCompiledStore) {
  const std::filesystem::path root = HOST_FIXTURE_DIR;
  size_t onDisk = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
    if (!e.is_regular_file()) continue;
    ++onDisk;
    std::string path = "/" + std::filesystem::relative(e.path(), root).generic_string();
    const StoredFile* f = fixtureStore().find(path);
    ASSERT_NE(f, nullptr) << path;
    auto bytes = decompress(*f);
    ASSERT_TRUE(bytes) << path;
    EXPECT_EQ(*bytes, readFile(e.path())) << path;
  }
  EXPECT_EQ(fixtureStore().files.size(), onDisk);
  EXPECT_EQ(fixtureStore().globalScriptHashes.size(), 1u);  // assets/app.js
  EXPECT_EQ(fixtureStore().pageScripts.size(), 4u);         // one entry per page, even scriptless
  EXPECT_EQ(fixtureStore().pageHashes("/index.html").size(), 3u);
  EXPECT_TRUE(fixtureStore().pageHashes("/practice.txt").empty());
}

TEST(Pack, CompressesEveryByteValue) {
  std::string all;
  for (int i = 0; i < 4096; ++i) all.push_back(static_cast<char>(i * 7));
  auto packed = pack::brotliCompress(all);
  ASSERT_TRUE(packed);
  StoredFile f{"/x", *packed, all.size()};
  EXPECT_EQ(decompress(f), all);
  auto empty = pack::brotliCompress("");  // an empty page-data file must round-trip too
  ASSERT_TRUE(empty);
  EXPECT_EQ(decompress(StoredFile{"/empty.txt", *empty, 0}), "");
}

}  // namespace
}  // namespace vornelo::host
