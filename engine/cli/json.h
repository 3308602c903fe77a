// A small JSON value with a reader and a writer, for the vornelo-engine command line.
//
// The reader never throws and never trusts its input: bad JSON, trailing text and nesting
// deeper than `maxDepth` give none. Strings are UTF-8; \u escapes (with surrogate pairs) are
// decoded, and malformed UTF-8 or a lone surrogate becomes U+FFFD. Numbers are doubles.
// Objects keep their members in the order read or built (duplicate names: the first wins for
// get()). The writer is compact, escapes what JSON requires and writes other UTF-8 as is;
// integral numbers are written without a fraction.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace vornelo::cli::json {

struct Value;
using Array = std::vector<Value>;
using Member = std::pair<std::string, Value>;
using Object = std::vector<Member>;

struct Value {
  std::variant<std::nullptr_t, bool, double, std::string, Array, Object> v;

  Value() : v(nullptr) {}
  Value(std::nullptr_t) : v(nullptr) {}
  Value(bool b) : v(b) {}
  Value(double d) : v(d) {}
  Value(int i) : v(static_cast<double>(i)) {}
  Value(int64_t i) : v(static_cast<double>(i)) {}
  Value(size_t i) : v(static_cast<double>(i)) {}
  Value(const char* s) : v(std::string(s)) {}
  Value(std::string_view s) : v(std::string(s)) {}
  Value(std::string s) : v(std::move(s)) {}
  Value(Array a) : v(std::move(a)) {}
  Value(Object o) : v(std::move(o)) {}

  bool isNull() const { return std::holds_alternative<std::nullptr_t>(v); }
  bool isBool() const { return std::holds_alternative<bool>(v); }
  bool isNumber() const { return std::holds_alternative<double>(v); }
  bool isString() const { return std::holds_alternative<std::string>(v); }
  bool isArray() const { return std::holds_alternative<Array>(v); }
  bool isObject() const { return std::holds_alternative<Object>(v); }

  // REQUIRES: the matching is...() holds.
  bool asBool() const { return std::get<bool>(v); }
  double asNumber() const { return std::get<double>(v); }
  const std::string& asString() const { return std::get<std::string>(v); }
  const Array& asArray() const { return std::get<Array>(v); }
  const Object& asObject() const { return std::get<Object>(v); }
  Array& asArray() { return std::get<Array>(v); }
  Object& asObject() { return std::get<Object>(v); }

  // The member `name` of an object, or nullptr (also when this is not an object).
  const Value* get(std::string_view name) const;

  bool operator==(const Value&) const = default;
};

inline constexpr int DEFAULT_MAX_DEPTH = 64;

std::optional<Value> parse(std::string_view text, int maxDepth = DEFAULT_MAX_DEPTH);

std::string write(const Value& value);

// A JSON string literal for `s`, quotes included.
std::string quote(std::string_view s);

}  // namespace vornelo::cli::json
