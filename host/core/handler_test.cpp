#include "host/core/handler.h"

#include <gtest/gtest.h>

#include <string>

#include "host/core/policy.h"

namespace vornelo::host {
const PageStore& fixtureStore();  // packed from core/testdata/dist by the build
namespace {

std::string body(std::string_view address) {
  auto r = respond(fixtureStore(), address);
  return r ? r->path : "(none)";
}

// The addresses a user or the pages' navigation code actually sends.
TEST(Respond, AnswersTheAddressesThePagesUse) {
  EXPECT_EQ(body("/"), "/index.html");
  EXPECT_EQ(body("/practice/"), "/practice.html");
  EXPECT_EQ(body("/learn/inscript?x=1"), "/learn/inscript.html");
  EXPECT_EQ(body("/learn%2Finscript"), "/learn/inscript.html");
  EXPECT_EQ(body("/no-such-page"), "/index.html");
  EXPECT_EQ(body("/practice/section.txt?_rsc=abc"), "/practice/section.txt");
}

// Page data must come back unchanged and as text/plain, or the pages' navigation falls back to
// full document loads.
TEST(Respond, PageDataIsPlainTextWithoutPolicy) {
  auto r = respond(fixtureStore(), "/practice.txt");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->body, "1:practice page data\n");
  EXPECT_TRUE(r->contentType.starts_with("text/plain"));
  EXPECT_TRUE(r->policy.empty());
  for (const auto& [name, value] : r->headers()) EXPECT_NE(name, "Content-Security-Policy");
}

TEST(Respond, WasmAndExtensionlessPictureByLeadingBytes) {
  EXPECT_EQ(respond(fixtureStore(), "/engine/vornelo-engine.wasm")->contentType,
            "application/wasm");
  EXPECT_EQ(respond(fixtureStore(), "/opengraph-image")->contentType, "image/png");
}

// The policy must let exactly the page's own inline scripts and the stored script files run, and
// the engine's WebAssembly; the hashes below were computed outside this code (openssl dgst).
TEST(Respond, PagePolicyListsEveryScriptHash) {
  auto r = respond(fixtureStore(), "/");
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->contentType.starts_with("text/html"));
  const std::string& p = r->policy;
  auto scriptSrc =
      p.substr(p.find("script-src "), p.find(';', p.find("script-src ")) - p.find("script-src "));
  EXPECT_EQ(scriptSrc,
            "script-src 'self' 'sha256-lg48jJzc9zR8bZUf/nDrNl75i7RuzgJGoFe+or4sOTY=' "
            // the theme script, the ld+json block, the module script (CR LF read as LF)
            "'sha256-NQMAizEjUYG0TB5oMhjy/dNBbLqqZkgpxH/Z5+gdp04=' "
            "'sha256-BVeyZNsytCIY5RQxOnir+X2Em963nP1HFMSTUS5CIBA=' "
            "'sha256-XbrNjgMfhK3sqAYNL1Ag3jZvINazTygCyqNe7fLLnDY=' 'wasm-unsafe-eval'");
  for (const char* directive :
       {"default-src 'self'", "style-src 'self' 'unsafe-inline'",
        "img-src 'self' data: blob:", "font-src 'self' data:", "connect-src 'self'",
        "object-src 'none'", "base-uri 'self'", "form-action 'none'", "frame-ancestors 'none'"}) {
    EXPECT_NE(p.find(directive), std::string::npos) << directive;
  }
  bool sent = false;
  for (const auto& [name, value] : r->headers())
    sent |= name == "Content-Security-Policy" && value == p;
  EXPECT_TRUE(sent);

  // Another page: the global hash, its own hash, none of the home page's.
  auto practice = respond(fixtureStore(), "/practice")->policy;
  EXPECT_NE(practice.find("'sha256-/krlK5OSDiMZrRX9zmBnW60nOslBXtVHWT7tw1r6RLA='"),
            std::string::npos);
  EXPECT_NE(practice.find("'sha256-lg48jJzc9zR8bZUf/nDrNl75i7RuzgJGoFe+or4sOTY='"),
            std::string::npos);
  EXPECT_EQ(practice.find("NQMAizEj"), std::string::npos);
  // A page without inline scripts still gets the stored scripts and wasm.
  EXPECT_NE(respond(fixtureStore(), "/learn/inscript")->policy.find("'wasm-unsafe-eval'"),
            std::string::npos);
}

// A store without a home page (or a damaged one) answers nothing rather than inventing a page.
TEST(Respond, NothingWithoutAHomePage) {
  const StoredFile files[] = {{"/practice.html", "garbage", 4}};
  PageStore store{files, {}, {}};
  EXPECT_FALSE(respond(store, "/no-such-page"));
  EXPECT_FALSE(respond(store, "/practice"));  // damaged stream: recorded size disagrees
}

}  // namespace
}  // namespace vornelo::host
