#include "engine/cli/json.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/text/text.h"

namespace vornelo::cli::json {

const Value* Value::get(std::string_view name) const {
  if (!isObject()) return nullptr;
  for (const auto& [k, val] : asObject()) {
    if (k == name) return &val;
  }
  return nullptr;
}

namespace {

class Reader {
 public:
  Reader(std::string_view s, int maxDepth) : s_(s), maxDepth_(maxDepth) {}

  std::optional<Value> document() {
    auto v = value(0);
    skipSpace();
    if (!v || pos_ != s_.size()) return std::nullopt;
    return v;
  }

 private:
  void skipSpace() {
    while (pos_ < s_.size() &&
           (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r')) {
      ++pos_;
    }
  }

  bool literal(std::string_view word) {
    if (s_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
  }

  std::optional<Value> value(int depth) {
    if (depth > maxDepth_) return std::nullopt;
    skipSpace();
    if (pos_ >= s_.size()) return std::nullopt;
    switch (s_[pos_]) {
      case 'n':
        return literal("null") ? std::optional<Value>(Value()) : std::nullopt;
      case 't':
        return literal("true") ? std::optional<Value>(Value(true)) : std::nullopt;
      case 'f':
        return literal("false") ? std::optional<Value>(Value(false)) : std::nullopt;
      case '"': {
        auto str = string();
        if (!str) return std::nullopt;
        return Value(std::move(*str));
      }
      case '[':
        return array(depth);
      case '{':
        return object(depth);
      default:
        return number();
    }
  }

  std::optional<Value> array(int depth) {
    ++pos_;  // '['
    Array out;
    skipSpace();
    if (pos_ < s_.size() && s_[pos_] == ']') {
      ++pos_;
      return Value(std::move(out));
    }
    while (true) {
      auto v = value(depth + 1);
      if (!v) return std::nullopt;
      out.push_back(std::move(*v));
      skipSpace();
      if (pos_ >= s_.size()) return std::nullopt;
      if (s_[pos_] == ',') {
        ++pos_;
        continue;
      }
      if (s_[pos_] == ']') {
        ++pos_;
        return Value(std::move(out));
      }
      return std::nullopt;
    }
  }

  std::optional<Value> object(int depth) {
    ++pos_;  // '{'
    Object out;
    skipSpace();
    if (pos_ < s_.size() && s_[pos_] == '}') {
      ++pos_;
      return Value(std::move(out));
    }
    while (true) {
      skipSpace();
      if (pos_ >= s_.size() || s_[pos_] != '"') return std::nullopt;
      auto name = string();
      if (!name) return std::nullopt;
      skipSpace();
      if (pos_ >= s_.size() || s_[pos_] != ':') return std::nullopt;
      ++pos_;
      auto v = value(depth + 1);
      if (!v) return std::nullopt;
      out.emplace_back(std::move(*name), std::move(*v));
      skipSpace();
      if (pos_ >= s_.size()) return std::nullopt;
      if (s_[pos_] == ',') {
        ++pos_;
        continue;
      }
      if (s_[pos_] == '}') {
        ++pos_;
        return Value(std::move(out));
      }
      return std::nullopt;
    }
  }

  std::optional<int> hex4() {
    if (pos_ + 4 > s_.size()) return std::nullopt;
    int v = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = s_[pos_++];
      v <<= 4;
      if (c >= '0' && c <= '9') {
        v |= c - '0';
      } else if (c >= 'a' && c <= 'f') {
        v |= c - 'a' + 10;
      } else if (c >= 'A' && c <= 'F') {
        v |= c - 'A' + 10;
      } else {
        return std::nullopt;
      }
    }
    return v;
  }

  std::optional<std::string> string() {
    ++pos_;  // '"'
    std::string raw;
    while (true) {
      if (pos_ >= s_.size()) return std::nullopt;
      const unsigned char c = static_cast<unsigned char>(s_[pos_++]);
      if (c == '"') break;
      if (c < 0x20) return std::nullopt;
      if (c != '\\') {
        raw += static_cast<char>(c);
        continue;
      }
      if (pos_ >= s_.size()) return std::nullopt;
      const char e = s_[pos_++];
      switch (e) {
        case '"':
          raw += '"';
          break;
        case '\\':
          raw += '\\';
          break;
        case '/':
          raw += '/';
          break;
        case 'b':
          raw += '\b';
          break;
        case 'f':
          raw += '\f';
          break;
        case 'n':
          raw += '\n';
          break;
        case 'r':
          raw += '\r';
          break;
        case 't':
          raw += '\t';
          break;
        case 'u': {
          auto u = hex4();
          if (!u) return std::nullopt;
          char32_t cp = static_cast<char32_t>(*u);
          if (cp >= 0xD800 && cp <= 0xDBFF && s_.substr(pos_, 2) == "\\u") {
            const size_t back = pos_;
            pos_ += 2;
            auto lo = hex4();
            if (!lo) return std::nullopt;
            if (*lo >= 0xDC00 && *lo <= 0xDFFF) {
              cp = 0x10000 + ((cp - 0xD800) << 10) + (static_cast<char32_t>(*lo) - 0xDC00);
            } else {
              pos_ = back;  // a lone high surrogate; the next escape stands on its own
            }
          }
          text::appendUtf8(raw, cp);  // lone surrogates come out as U+FFFD
          break;
        }
        default:
          return std::nullopt;
      }
    }
    return text::fromCodePoints(text::toCodePoints(raw));
  }

  std::optional<Value> number() {
    const size_t start = pos_;
    auto digits = [&] {
      const size_t from = pos_;
      while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9') ++pos_;
      return pos_ > from;
    };
    if (pos_ < s_.size() && s_[pos_] == '-') ++pos_;
    if (pos_ < s_.size() && s_[pos_] == '0') {
      ++pos_;
    } else if (!digits()) {
      return std::nullopt;
    }
    if (pos_ < s_.size() && s_[pos_] == '.') {
      ++pos_;
      if (!digits()) return std::nullopt;
    }
    if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
      ++pos_;
      if (pos_ < s_.size() && (s_[pos_] == '+' || s_[pos_] == '-')) ++pos_;
      if (!digits()) return std::nullopt;
    }
    const std::string token(s_.substr(start, pos_ - start));
    const double d = std::strtod(token.c_str(), nullptr);
    if (!std::isfinite(d)) return std::nullopt;
    return Value(d);
  }

  std::string_view s_;
  int maxDepth_;
  size_t pos_ = 0;
};

void writeNumber(std::string& out, double d) {
  if (!std::isfinite(d)) {
    out += "null";  // JSON has no infinities or NaN
    return;
  }
  char buf[32];
  if (std::floor(d) == d && std::fabs(d) < 9007199254740992.0) {
    std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(d));
  } else {
    // Shortest text that reads back as the same double: 85.7, not 85.700000000000003.
    // (Emscripten's libc++ has no floating-point to_chars, hence the search.)
    for (int precision = 15; precision <= 17; ++precision) {
      std::snprintf(buf, sizeof buf, "%.*g", precision, d);
      if (std::strtod(buf, nullptr) == d) break;
    }
  }
  out += buf;
}

void writeString(std::string& out, std::string_view s) {
  const std::string clean = text::fromCodePoints(text::toCodePoints(s));
  out += '"';
  for (const char ch : clean) {
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      default:
        if (c < 0x20 || c == 0x7F) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += ch;
        }
    }
  }
  out += '"';
}

void writeValue(std::string& out, const Value& v) {
  if (v.isNull()) {
    out += "null";
  } else if (v.isBool()) {
    out += v.asBool() ? "true" : "false";
  } else if (v.isNumber()) {
    writeNumber(out, v.asNumber());
  } else if (v.isString()) {
    writeString(out, v.asString());
  } else if (v.isArray()) {
    out += '[';
    bool first = true;
    for (const Value& e : v.asArray()) {
      if (!first) out += ',';
      first = false;
      writeValue(out, e);
    }
    out += ']';
  } else {
    out += '{';
    bool first = true;
    for (const auto& [k, e] : v.asObject()) {
      if (!first) out += ',';
      first = false;
      writeString(out, k);
      out += ':';
      writeValue(out, e);
    }
    out += '}';
  }
}

}  // namespace

std::optional<Value> parse(std::string_view text, int maxDepth) {
  return Reader(text, maxDepth).document();
}

std::string write(const Value& value) {
  std::string out;
  writeValue(out, value);
  return out;
}

std::string quote(std::string_view s) {
  std::string out;
  writeString(out, s);
  return out;
}

}  // namespace vornelo::cli::json
