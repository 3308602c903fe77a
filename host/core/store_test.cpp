// The real page store, as packed from the built user interface: the addresses users and pages
// send, and the policy of every page against the scripts that page really contains.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "host/core/handler.h"
#include "host/tools/pack.h"

namespace vornelo::host {
namespace {

// "'x'" — built by appending: GCC 12 warns falsely on "'" + std::string under -O2.
std::string singleQuoted(std::string_view text) {
  std::string q(1, '\'');
  (q += text) += '\'';
  return q;
}

std::string resolved(std::string_view address) {
  auto r = respond(pageStore(), address);
  return r ? r->path : "(none)";
}

TEST(RealStore, AnswersTheAddressesUsersSend) {
  EXPECT_EQ(resolved("/"), "/index.html");
  EXPECT_EQ(resolved(""), "/index.html");
  EXPECT_EQ(resolved("/practice/"), "/practice.html");
  EXPECT_EQ(resolved("/learn/inscript?x=1"), "/learn/inscript.html");
  EXPECT_EQ(resolved("/learn%2Finscript"), "/learn/inscript.html");
  EXPECT_EQ(resolved("/no-such-page"), "/index.html");
  auto wasm = respond(pageStore(), "/engine/vornelo-engine.wasm");
  ASSERT_TRUE(wasm);
  EXPECT_EQ(wasm->path, "/engine/vornelo-engine.wasm");
  EXPECT_EQ(wasm->contentType, "application/wasm");
}

// Every inline script of every served page must hash to an entry of that page's script-src,
// or the browser blocks it; and the policy must allow the stored scripts and the engine.
TEST(RealStore, EveryPagePolicyAllowsItsScripts) {
  const PageStore& store = pageStore();
  size_t pages = 0;
  for (const auto& f : store.files) {
    if (!f.path.ends_with(".html")) continue;
    ++pages;
    auto r = respond(store, f.path);
    ASSERT_TRUE(r) << f.path;
    EXPECT_EQ(r->path, f.path);
    const std::string& p = r->policy;
    size_t start = p.find("script-src ");
    ASSERT_NE(start, std::string::npos) << f.path;
    std::string scriptSrc = p.substr(start, p.find(';', start) - start);
    EXPECT_TRUE(scriptSrc.starts_with("script-src 'self' ")) << f.path;
    EXPECT_TRUE(scriptSrc.ends_with(" 'wasm-unsafe-eval'")) << f.path;
    for (auto h : store.globalScriptHashes) {
      EXPECT_NE(scriptSrc.find(singleQuoted(h)), std::string::npos) << f.path << " " << h;
    }
    auto scripts = pack::inlineScripts(r->body);
    EXPECT_FALSE(scripts.empty()) << f.path << " has no early theme script";
    for (const auto& s : scripts) {
      EXPECT_NE(scriptSrc.find(singleQuoted(pack::scriptHash(s))), std::string::npos)
          << f.path << " inline script not allowed: " << s.substr(0, 80);
    }
  }
  EXPECT_EQ(store.pageScripts.size(), pages);
  EXPECT_GE(pages, 1u);
}

// Page data and every other non-page file: unchanged bytes, no policy, text as text/plain.
TEST(RealStore, OtherFilesAreServedUnchanged) {
  for (const auto& f : pageStore().files) {
    if (f.path.ends_with(".html")) continue;
    auto r = respond(pageStore(), f.path);
    ASSERT_TRUE(r) << f.path;
    EXPECT_EQ(r->path, f.path);
    EXPECT_EQ(r->body, decompress(f)) << f.path;
    EXPECT_TRUE(r->policy.empty()) << f.path;
    if (f.path.ends_with(".txt")) {
      EXPECT_TRUE(r->contentType.starts_with("text/plain")) << f.path;
    }
  }
}

}  // namespace
}  // namespace vornelo::host
