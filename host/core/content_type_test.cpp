#include "host/core/content_type.h"

#include <gtest/gtest.h>

#include <string>

namespace vornelo::host {
namespace {

using namespace std::string_literals;

TEST(ContentType, LeadingBytesWinOverExtension) {
  struct Case {
    std::string path, bytes;
    std::string_view expected;
  } cases[] = {
      {"/opengraph-image", "\x89PNG\r\n\x1a\n\0\0"s, "image/png"},
      {"/icon.png", "\x89PNG\r\n\x1a\n"s, "image/png"},
      {"/brand/zumri-typing.jpg", "\xFF\xD8\xFF\xE0"s, "image/jpeg"},
      {"/brand/poses/cool.webp", "RIFF\x10\0\0\0WEBPVP8 "s, "image/webp"},
      {"/fonts/mukta.woff2", "wOF2\0\1\0\0"s, "font/woff2"},
      {"/favicon.ico", "\0\0\1\0\1\0"s, "image/vnd.microsoft.icon"},
      {"/engine/vornelo-engine.wasm", "\0asm\1\0\0\0"s, "application/wasm"},
      {"/engine/misnamed.bin", "\0asm\1\0\0\0"s, "application/wasm"},
      // A picture misnamed as text is still a picture.
      {"/x.txt", "\x89PNG\r\n\x1a\n"s, "image/png"},
      // "RIFF" alone (e.g. a WAVE file) is not WebP.
      {"/sound", "RIFF\x10\0\0\0WAVEfmt "s, "application/octet-stream"},
      {"/index.html", "<!doctype html>", "text/html; charset=utf-8"},
      {"/practice.txt", "1:I[...]", "text/plain; charset=utf-8"},
      {"/robots.txt", "", "text/plain; charset=utf-8"},
      {"/assets/app.js", "\"use strict\";", "text/javascript; charset=utf-8"},
      {"/assets/app.css", "body{}", "text/css; charset=utf-8"},
      {"/manifest.webmanifest", "{}", "application/manifest+json"},
      {"/sitemap.xml", "<?xml", "application/xml"},
      {"/unknown", "plain words", "application/octet-stream"},
  };
  for (const auto& c : cases) EXPECT_EQ(contentType(c.path, c.bytes), c.expected) << c.path;
}

}  // namespace
}  // namespace vornelo::host
