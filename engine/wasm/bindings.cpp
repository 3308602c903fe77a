// The engine as the pages see it: the only file that knows JavaScript exists.
//
// Records cross as value objects and lists as arrays, so the pages never call .delete() on
// them; long-lived engine objects (a typing session) are classes whose owner in ui/src/engine
// deletes them. Each area of the engine has its own EMSCRIPTEN_BINDINGS block below.
#include <emscripten/bind.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/text/text.h"
#include "engine/store/keystats.h"

using namespace emscripten;

namespace {

std::string engineVersion() { return "0.1.0"; }

}  // namespace

EMSCRIPTEN_BINDINGS(text) {
  function("engineVersion", &engineVersion);
  function("nfc", +[](const std::string& s) { return vornelo::text::nfc(s); });
}

// --- store
namespace {

// A stored count or average as the record holds it. Records restored from a backup file may
// carry anything, so a field that is not a finite number within the exact-integer range
// counts as missing, as the fold treats a missing field.
std::optional<double> storedNumber(const val& rec, const char* key) {
  if (!rec.isUndefined() && !rec.isNull() && rec.typeOf().as<std::string>() == "object") {
    const val v = rec[key];
    if (v.typeOf().as<std::string>() == "number") {
      const double d = v.as<double>();
      if (std::isfinite(d) && std::fabs(d) <= 9007199254740992.0) return d;
    }
  }
  return std::nullopt;
}

int64_t storedCount(const val& rec, const char* key) {
  return static_cast<int64_t>(storedNumber(rec, key).value_or(0));
}

// foldKeyStats(stored record or undefined, hits, misses, summed ms, timed hits) -> the numeric
// fields of the new record; fields without a value are left out so the caller's spread of the
// stored record keeps whatever it held.
val foldKeyStatsJs(const val& rec, double hits, double misses, double sumMs, double timed) {
  using vornelo::store::KeyStats;
  KeyStats s;
  s.hit = storedCount(rec, "hit");
  s.miss = storedCount(rec, "miss");
  s.n = storedCount(rec, "n");
  s.ema = storedNumber(rec, "ema");
  if (auto v = storedNumber(rec, "last")) s.last = static_cast<int64_t>(*v);
  if (auto v = storedNumber(rec, "best")) s.best = static_cast<int64_t>(*v);
  s.acc = storedNumber(rec, "acc");
  const auto count = [](double d) {
    return std::isfinite(d) ? static_cast<int64_t>(std::clamp(d, 0.0, 1e15)) : int64_t{0};
  };
  const KeyStats out = vornelo::store::foldKeyStats(
      s, {count(hits), count(misses), std::isfinite(sumMs) ? sumMs : 0, count(timed)});
  val o = val::object();
  o.set("hit", static_cast<double>(out.hit));
  o.set("miss", static_cast<double>(out.miss));
  o.set("n", static_cast<double>(out.n));
  if (out.ema) o.set("ema", *out.ema);
  if (out.last) o.set("last", static_cast<double>(*out.last));
  if (out.best) o.set("best", static_cast<double>(*out.best));
  if (out.acc) o.set("acc", *out.acc);
  return o;
}

}  // namespace

EMSCRIPTEN_BINDINGS(store) { function("foldKeyStats", &foldKeyStatsJs); }
