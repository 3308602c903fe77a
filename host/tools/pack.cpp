#include "host/tools/pack.h"

#include <brotli/encode.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace vornelo::host::pack {
namespace {

char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Case-insensitive search for `needle` (lower case) in `text` from `from`.
size_t findNoCase(std::string_view text, std::string_view needle, size_t from) {
  for (size_t i = from; i + needle.size() <= text.size(); ++i) {
    size_t k = 0;
    while (k < needle.size() && lower(text[i + k]) == needle[k]) ++k;
    if (k == needle.size()) return i;
  }
  return std::string_view::npos;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// Parses the attributes of a start tag from `pos` (just after the tag name) to its ">".
// Returns the position after ">" and whether a src attribute was present.
size_t scanStartTag(std::string_view html, size_t pos, bool* hasSrc) {
  *hasSrc = false;
  while (pos < html.size()) {
    while (pos < html.size() && (isSpace(html[pos]) || html[pos] == '/')) ++pos;
    if (pos >= html.size()) break;
    if (html[pos] == '>') return pos + 1;
    size_t nameStart = pos;
    while (pos < html.size() && !isSpace(html[pos]) && html[pos] != '=' && html[pos] != '>' &&
           html[pos] != '/')
      ++pos;
    std::string name;
    for (size_t i = nameStart; i < pos; ++i) name.push_back(lower(html[i]));
    if (name == "src") *hasSrc = true;
    while (pos < html.size() && isSpace(html[pos])) ++pos;
    if (pos < html.size() && html[pos] == '=') {
      ++pos;
      while (pos < html.size() && isSpace(html[pos])) ++pos;
      if (pos < html.size() && (html[pos] == '"' || html[pos] == '\'')) {
        size_t end = html.find(html[pos], pos + 1);
        pos = end == std::string_view::npos ? html.size() : end + 1;
      } else {
        while (pos < html.size() && !isSpace(html[pos]) && html[pos] != '>') ++pos;
      }
    }
  }
  return html.size();
}

std::string normaliseNewlines(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out.push_back('\n');
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

std::optional<std::string> readFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return s.str();
}

// A C++ string literal holding `bytes` exactly: printable ASCII as is, everything else as a
// three-digit octal escape (three digits, so a following digit is never swallowed).
void appendLiteral(std::string& out, std::string_view bytes) {
  static const char* const kOctal = "01234567";
  out += '"';
  size_t lineStart = out.size();
  for (unsigned char c : bytes) {
    if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\' && c != '?') {
      out.push_back(static_cast<char>(c));
    } else {
      out += '\\';
      out += kOctal[c >> 6];
      out += kOctal[(c >> 3) & 7];
      out += kOctal[c & 7];
    }
    if (out.size() - lineStart > 400) {
      out += "\"\n\"";
      lineStart = out.size();
    }
  }
  out += '"';
}

}  // namespace

std::vector<std::string> inlineScripts(std::string_view html) {
  std::vector<std::string> scripts;
  size_t pos = 0;
  while (pos < html.size()) {
    size_t open = html.find('<', pos);
    if (open == std::string_view::npos) break;
    if (html.substr(open, 4) == "<!--") {
      size_t end = html.find("-->", open + 4);
      pos = end == std::string_view::npos ? html.size() : end + 3;
      continue;
    }
    size_t after = open + 7;
    if (findNoCase(html.substr(open, 7), "<script", 0) != 0 || after >= html.size() ||
        !(isSpace(html[after]) || html[after] == '>' || html[after] == '/')) {
      pos = open + 1;
      continue;
    }
    bool hasSrc = false;
    size_t bodyStart = scanStartTag(html, after, &hasSrc);
    size_t close = findNoCase(html, "</script", bodyStart);
    size_t bodyEnd = close == std::string_view::npos ? html.size() : close;
    if (!hasSrc) scripts.push_back(normaliseNewlines(html.substr(bodyStart, bodyEnd - bodyStart)));
    pos = bodyEnd;
  }
  return scripts;
}

std::string scriptHash(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr);
  unsigned char b64[4 * ((EVP_MAX_MD_SIZE + 2) / 3) + 1];
  int n = EVP_EncodeBlock(b64, digest, static_cast<int>(length));
  return "sha256-" + std::string(reinterpret_cast<char*>(b64), static_cast<size_t>(n));
}

std::optional<std::string> brotliCompress(std::string_view data) {
  std::string out(BrotliEncoderMaxCompressedSize(data.size()), '\0');
  if (out.empty()) out.resize(16);  // the bound is 0 only for absurd sizes; empty input needs 1
  size_t size = out.size();
  if (!BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC,
                             data.size(), reinterpret_cast<const uint8_t*>(data.data()), &size,
                             reinterpret_cast<uint8_t*>(out.data())))
    return std::nullopt;
  out.resize(size);
  return out;
}

std::optional<Packed> packFolder(const std::filesystem::path& root, std::string* error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(root, ec)) {
    *error = root.string() + " is not a folder";
    return std::nullopt;
  }
  Packed packed;
  for (fs::recursive_directory_iterator
           it(root, fs::directory_options::follow_directory_symlink, ec),
       end;
       it != end; it.increment(ec)) {
    if (ec) break;
    if (!it->is_regular_file()) continue;
    PackedFile f;
    f.path = std::string(1, '/');
    f.path += fs::relative(it->path(), root).generic_string();
    auto raw = readFile(it->path());
    if (!raw) {
      *error = "cannot read " + it->path().string();
      return std::nullopt;
    }
    f.raw = std::move(*raw);
    packed.files.push_back(std::move(f));
  }
  if (ec) {
    *error = "cannot list " + root.string() + ": " + ec.message();
    return std::nullopt;
  }
  std::sort(packed.files.begin(), packed.files.end(),
            [](const PackedFile& a, const PackedFile& b) { return a.path < b.path; });
  for (auto& f : packed.files) {
    auto compressed = brotliCompress(f.raw);
    if (!compressed) {
      *error = "cannot compress " + f.path;
      return std::nullopt;
    }
    f.compressed = std::move(*compressed);
    if (f.path.ends_with(".js") || f.path.ends_with(".mjs")) {
      packed.globalHashes.push_back(scriptHash(f.raw));
    }
    if (f.path.ends_with(".html")) {
      for (const auto& s : inlineScripts(f.raw)) {
        std::string quoted(1, '\'');
        (quoted += scriptHash(s)) += '\'';
        f.inlineHashes.push_back(std::move(quoted));
      }
    }
  }
  return packed;
}

std::string emitSource(const Packed& packed, std::string_view function) {
  std::string out =
      "// Generated by host/tools/pack from the built user interface. Do not edit.\n"
      "#include \"host/core/page_store.h\"\n\n"
      "namespace vornelo::host {\nnamespace {\n\n"
      "using namespace std::string_view_literals;\n\n";
  for (size_t i = 0; i < packed.files.size(); ++i) {
    out += "// " + packed.files[i].path + "\nconstexpr char kData" + std::to_string(i) + "[] =\n";
    appendLiteral(out, packed.files[i].compressed);
    out += ";\n";
  }
  out += "\nconstexpr StoredFile kFiles[] = {\n";
  for (size_t i = 0; i < packed.files.size(); ++i) {
    const auto& f = packed.files[i];
    out += "    {";
    appendLiteral(out, f.path);
    out += "sv, {kData" + std::to_string(i) + ", " + std::to_string(f.compressed.size()) + "}, " +
           std::to_string(f.raw.size()) + "},\n";
  }
  out += "};\n\nconstexpr std::string_view kGlobalHashes[] = {\n";
  for (const auto& h : packed.globalHashes) out += "    \"" + h + "\"sv,\n";
  out += "    \"\"sv,  // keeps the array non-empty; not counted\n};\n\n";
  std::string pages;
  for (size_t i = 0; i < packed.files.size(); ++i) {
    const auto& f = packed.files[i];
    if (!f.path.ends_with(".html")) continue;
    out += "constexpr std::string_view kPage" + std::to_string(i) + "[] = {";
    for (const auto& h : f.inlineHashes) out += "\"" + h + "\"sv, ";
    out += "\"\"sv};\n";
    pages += "    {";
    appendLiteral(pages, f.path);
    pages +=
        "sv, {kPage" + std::to_string(i) + ", " + std::to_string(f.inlineHashes.size()) + "}},\n";
  }
  out +=
      "\nconstexpr PageScripts kPages[] = {\n" + pages + "    {\"\"sv, {}},  // not counted\n};\n";
  out +=
      "\nconstexpr PageStore kStore{{kFiles, " + std::to_string(packed.files.size()) +
      "}, {kGlobalHashes, " + std::to_string(packed.globalHashes.size()) + "}, {kPages, " +
      std::to_string(std::count_if(packed.files.begin(), packed.files.end(),
                                   [](const PackedFile& f) { return f.path.ends_with(".html"); })) +
      "}};\n\n}  // namespace\n\nconst PageStore& " + std::string(function) +
      "() { return kStore; }\n\n}  // namespace vornelo::host\n";
  return out;
}

}  // namespace vornelo::host::pack
