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

// --- content
#include "engine/content/content.h"

namespace {
namespace contentjs {

namespace ct = vornelo::content;
using vornelo::keys::LayoutId;

bool present(const val& v) { return !v.isUndefined() && !v.isNull(); }
std::string typeOf(const val& v) { return v.typeOf().as<std::string>(); }

std::optional<LayoutId> layoutOf(const val& id) {
  if (typeOf(id) != "string") return std::nullopt;
  return vornelo::keys::layoutFromName(id.as<std::string>());
}

// A list of strings from the page; anything that is not a string is left out.
std::vector<std::string> strings(const val& list) {
  std::vector<std::string> out;
  if (!present(list) || !val::global("Array").call<bool>("isArray", list)) return out;
  const int n = list["length"].as<int>();
  for (int i = 0; i < n; ++i) {
    const val item = list[i];
    if (typeOf(item) == "string") out.push_back(item.as<std::string>());
  }
  return out;
}

val array(const std::vector<std::string>& list) {
  val out = val::array();
  for (size_t i = 0; i < list.size(); ++i) out.set(i, list[i]);
  return out;
}

std::optional<double> number(const val& v) {
  if (typeOf(v) != "number") return std::nullopt;
  const double d = v.as<double>();
  return std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
}

int whole(const val& v, int fallback = 0) {
  const auto d = number(v);
  return d ? static_cast<int>(std::clamp(std::floor(*d), -1e6, 1e6)) : fallback;
}

// The generator of one call. The facade passes a fresh random seed unless a test fixes it.
ct::SeededRandom generator(const val& seed) {
  const auto d = number(seed);
  return ct::SeededRandom(d ? static_cast<uint64_t>(std::fmod(std::fabs(*d), 9007199254740992.0))
                            : 0);
}

std::optional<ct::KeySet> keySetOf(const val& tokens) {
  if (!present(tokens)) return std::nullopt;
  return ct::keySet(strings(tokens));
}

val keyChoice(const ct::KeyChoice& c) {
  val o = val::object();
  o.set("allowed", array(ct::tokensOf(c.allowed)));
  o.set("fresh", array(c.fresh));
  return o;
}

ct::KeyStat keyStatOf(const val& rec) {
  ct::KeyStat s;
  if (!present(rec) || typeOf(rec) != "object") return s;
  if (typeOf(rec["token"]) == "string") s.token = rec["token"].as<std::string>();
  s.hit = number(rec["hit"]).value_or(0);
  s.miss = number(rec["miss"]).value_or(0);
  s.n = number(rec["n"]).value_or(0);
  s.ema = number(rec["ema"]);
  s.last = number(rec["last"]);
  s.best = number(rec["best"]);
  s.acc = number(rec["acc"]);
  return s;
}

std::vector<ct::KeyStat> keyStatsOf(const val& list) {
  std::vector<ct::KeyStat> out;
  if (!present(list) || !val::global("Array").call<bool>("isArray", list)) return out;
  const int n = list["length"].as<int>();
  for (int i = 0; i < n; ++i) out.push_back(keyStatOf(list[i]));
  return out;
}

// Key states as the page holds them; only what focusKey and readyToOpen read matters.
std::vector<ct::KeyState> keyStatesOf(const val& list) {
  std::vector<ct::KeyState> out;
  if (!present(list) || !val::global("Array").call<bool>("isArray", list)) return out;
  const int n = list["length"].as<int>();
  for (int i = 0; i < n; ++i) {
    const val s = list[i];
    if (!present(s)) continue;
    ct::KeyState k;
    if (typeOf(s["token"]) == "string") k.token = s["token"].as<std::string>();
    k.conf = number(s["conf"]).value_or(0);
    k.open = typeOf(s["open"]) == "boolean" && s["open"].as<bool>();
    out.push_back(std::move(k));
  }
  return out;
}

// The profile's keysOpen and path entries for the layout.
ct::PathEntries pathEntriesOf(const val& profile, LayoutId layout) {
  ct::PathEntries e;
  if (!present(profile) || typeOf(profile) != "object") return e;
  const std::string id(vornelo::keys::layoutName(layout));
  for (const char* field : {"keysOpen", "path"}) {
    const val map = profile[field];
    if (!present(map) || typeOf(map) != "object") continue;
    (std::string(field) == "keysOpen" ? e.keysOpen : e.path) = number(map[id]);
  }
  return e;
}

val optionalString(const std::optional<std::string>& s) { return s ? val(*s) : val::null(); }

val bankJs(const val& id) {
  const auto layout = layoutOf(id);
  if (!layout) return val::null();
  const auto& b = ct::bank(*layout);
  val passages = val::array();
  for (size_t i = 0; i < b.passages.size(); ++i) {
    val p = val::object();
    p.set("title", b.passages[i].title);
    p.set("text", b.passages[i].text);
    passages.set(i, p);
  }
  val o = val::object();
  o.set("words", array(b.words));
  o.set("sentences", array(b.sentences));
  o.set("passages", passages);
  return o;
}

val wordPoolJs(const val& id, const val& allowed, const std::string& cacheKey) {
  const auto layout = layoutOf(id);
  if (!layout) return val::array();
  const auto set = keySetOf(allowed);
  return array(ct::wordPool(*layout, set ? &*set : nullptr, cacheKey));
}

bool typableJs(const val& id, const std::string& text, const val& allowed) {
  const auto layout = layoutOf(id);
  const auto set = keySetOf(allowed);
  return layout && ct::typable(*layout, text, set ? &*set : nullptr);
}

val lessonsJs() {
  val out = val::array();
  const auto& lessons = ct::LESSONS();
  for (size_t i = 0; i < lessons.size(); ++i) {
    val l = val::object();
    l.set("name", lessons[i].name);
    l.set("hindi", lessons[i].hindi);
    l.set("keys", array(lessons[i].keys));
    l.set("sentences", lessons[i].sentences);
    out.set(i, l);
  }
  return out;
}

val lessonOutputsJs(const val& id, const val& index) {
  val out = val::array();
  const auto layout = layoutOf(id);
  if (!layout) return out;
  const auto entries = ct::lessonOutputs(*layout, whole(index));
  for (size_t i = 0; i < entries.size(); ++i) {
    val e = val::object();
    e.set("key", entries[i].key);
    e.set("out", entries[i].out);
    out.set(i, e);
  }
  return out;
}

val matraSetsJs() {
  val out = val::array();
  const auto& sets = ct::MATRA_SETS();
  for (size_t i = 0; i < sets.size(); ++i) {
    val s = val::object();
    s.set("name", sets[i].name);
    s.set("hindi", sets[i].hindi);
    s.set("note", sets[i].note);
    out.set(i, s);
  }
  return out;
}

val specialSetsJs(const val& id) {
  val out = val::array();
  const auto layout = layoutOf(id);
  if (!layout) return out;
  const auto& sets = ct::specialSets(*layout);
  for (size_t i = 0; i < sets.size(); ++i) {
    val s = val::object();
    s.set("name", sets[i].name);
    if (!sets[i].hindi.empty()) s.set("hindi", sets[i].hindi);
    s.set("note", sets[i].note);
    val items = val::array();
    for (size_t j = 0; j < sets[i].items.size(); ++j) {
      val item = val::object();
      item.set("text", sets[i].items[j].text);
      item.set("keys", array(sets[i].items[j].keys));
      items.set(j, item);
    }
    s.set("items", items);
    out.set(i, s);
  }
  return out;
}

val singleKeysJs(const val& id) {
  val out = val::object();
  const auto layout = layoutOf(id);
  if (!layout) return out;
  for (const auto& [text, token] : ct::singleKeys(*layout)) out.set(text, token);
  return out;
}

// drill and keyRun share their arguments.
template <auto F>
val madeUpJs(const val& id, const val& allowed, const val& fresh, const val& seed) {
  const auto layout = layoutOf(id);
  if (!layout) return val::null();
  auto rng = generator(seed);
  return optionalString(F(*layout, keySetOf(allowed).value_or(ct::KeySet{}), strings(fresh), rng));
}

val practiseKeysJs(const val& id, const val& allowed, const val& fresh, const val& count,
                   const std::string& cacheKey, const val& seed) {
  const auto layout = layoutOf(id);
  if (!layout) return val::array();
  auto rng = generator(seed);
  return array(ct::practiseKeys(*layout, keySetOf(allowed).value_or(ct::KeySet{}), strings(fresh),
                                std::max(0, whole(count)), cacheKey, rng));
}

val targetsJs() {
  val out = val::array();
  for (size_t i = 0; i < ct::TARGETS.size(); ++i) out.set(i, ct::TARGETS[i]);
  return out;
}

val keyStatesJs(const val& id, const val& open, const val& statsByToken, double target) {
  val out = val::array();
  const auto layout = layoutOf(id);
  if (!layout) return out;
  std::map<std::string, ct::KeyStat> stats;
  if (present(statsByToken) && typeOf(statsByToken) == "object") {
    const val tokens = val::global("Object").call<val>("keys", statsByToken);
    for (const auto& t : strings(tokens)) {
      auto s = keyStatOf(statsByToken[t]);
      s.token = t;
      stats.emplace(t, std::move(s));
    }
  }
  const auto states = ct::keyStates(*layout, whole(open), stats, target);
  for (size_t i = 0; i < states.size(); ++i) {
    val s = val::object();
    s.set("token", states[i].token);
    s.set("out", states[i].out);
    s.set("conf", states[i].conf);
    if (states[i].stat) s.set("stat", statsByToken[states[i].token]);
    s.set("open", states[i].open);
    out.set(i, s);
  }
  return out;
}

val openingStepJs(const val& id, const val& profile, const val& stats, double target) {
  const auto layout = layoutOf(id);
  if (!layout) return val::null();
  const auto step =
      ct::openingStep(*layout, pathEntriesOf(profile, *layout), keyStatsOf(stats), target);
  val o = val::object();
  o.set("count", step.count);
  o.set("store", step.store);
  o.set("opened", optionalString(step.opened));
  return o;
}

val pathJs() {
  val out = val::array();
  const auto& path = ct::PATH();
  for (size_t i = 0; i < path.size(); ++i) out.set(i, array(path[i]));
  return out;
}

ct::TestRequest requestOf(const val& r, LayoutId layout) {
  ct::TestRequest req;
  req.layoutId = layout;
  if (typeOf(r["source"]) == "string") req.source = r["source"].as<std::string>();
  req.lesson = whole(r["lesson"]);
  if (number(r["step"])) req.step = whole(r["step"]);
  req.count = std::max(0, whole(r["count"]));
  if (present(r["weakKeys"])) req.weakKeys = strings(r["weakKeys"]);
  if (present(r["mixKeys"])) req.mixKeys = strings(r["mixKeys"]);
  return req;
}

val makeTestJs(const val& request, const val& seed) {
  val o = val::object();
  const auto layout =
      present(request) && typeOf(request) == "object" ? layoutOf(request["layoutId"]) : std::nullopt;
  if (!layout) {
    o.set("words", val::array());
    return o;
  }
  auto rng = generator(seed);
  o.set("words", array(ct::makeTest(requestOf(request, *layout), rng).words));
  return o;
}

val adaptiveWordsJs(const val& id, const val& open, const val& focus, const val& count,
                    const val& seed) {
  const auto layout = layoutOf(id);
  if (!layout) return val::array();
  std::optional<std::string> f;
  if (typeOf(focus) == "string") f = focus.as<std::string>();
  auto rng = generator(seed);
  return array(ct::adaptiveWords(*layout, whole(open), f, std::max(0, whole(count)), rng));
}

val mixInJs(const val& id, const val& words, const val& pool, const val& mixKeys, double rate,
            const val& seed) {
  const auto layout = layoutOf(id);
  if (!layout) return array(strings(words));
  auto rng = generator(seed);
  return array(ct::mixIn(*layout, strings(words), strings(pool), strings(mixKeys), rate, rng));
}

}  // namespace contentjs
}  // namespace

EMSCRIPTEN_BINDINGS(content) {
  using namespace contentjs;
  function("bank", &bankJs);
  function("baseWords", +[](const val& id) {
    const auto layout = layoutOf(id);
    return layout ? array(ct::baseWords(*layout)) : val::array();
  });
  function("wordPool", &wordPoolJs);
  function("typable", &typableJs);
  function("textWords", +[](const val& texts) { return array(ct::textWords(strings(texts))); });
  function("distinct", +[](const val& list) { return array(ct::distinct(strings(list))); });
  function("pick", +[](const val& list, const val& seed) {
    const auto items = strings(list);
    auto rng = generator(seed);
    return items.empty() ? val::null() : val(ct::pick(items, rng));
  });
  function("LESSONS", &lessonsJs);
  function("lessonKeys", +[](const val& index) { return keyChoice(ct::lessonKeys(whole(index))); });
  function("lessonOutputs", &lessonOutputsJs);
  function("MATRA_SETS", &matraSetsJs);
  function("specialSets", &specialSetsJs);
  function("singleKeys", &singleKeysJs);
  function("drill", &madeUpJs<&ct::drill>);
  function("keyRun", &madeUpJs<&ct::keyRun>);
  function("practiseKeys", &practiseKeysJs);
  function("TARGETS", &targetsJs);
  function("defaultTarget", +[](const std::string& lang) { return ct::defaultTarget(lang); });
  function("keyOrder", +[](const val& id) {
    const auto layout = layoutOf(id);
    return layout ? array(ct::keyOrder(*layout)) : val::array();
  });
  function("confidence", +[](const val& stat, double target) {
    if (!present(stat)) return 0.0;
    const auto s = keyStatOf(stat);
    return ct::confidence(&s, target);
  });
  function("keyStates", &keyStatesJs);
  function("focusKey", +[](const val& states) {
    return optionalString(ct::focusKey(keyStatesOf(states)));
  });
  function("openCount", +[](const val& profile, const val& id) {
    const auto layout = layoutOf(id);
    return layout ? ct::openCount(pathEntriesOf(profile, *layout), *layout) : 6;
  });
  function("readyToOpen", +[](const val& states) { return ct::readyToOpen(keyStatesOf(states)); });
  function("openingStep", &openingStepJs);
  function("weakByConfidence", +[](const val& stats, double target, const val& limit) {
    return array(ct::weakByConfidence(keyStatsOf(stats), target, whole(limit, 8)));
  });
  function("pathKeys", +[](const val& step) { return keyChoice(ct::pathKeys(whole(step))); });
  function("PATH", &pathJs);
  function("makeTest", &makeTestJs);
  function("adaptiveWords", &adaptiveWordsJs);
  function("mixIn", &mixInJs);
  function("maybe", +[](const val& list, double probability, const std::string& otherwise,
                        const val& seed) {
    auto rng = generator(seed);
    return ct::maybe(strings(list), probability, otherwise, rng);
  });
  function("randomUpTo", +[](const val& n, const val& seed) {
    auto rng = generator(seed);
    return ct::randomUpTo(rng, whole(n, 9999));
  });
  function("DRILL_CONSONANTS", +[] { return array(ct::DRILL_CONSONANTS()); });
  function("BARAKHADI_SIGNS", +[] { return array(ct::BARAKHADI_SIGNS()); });
  function("DRILL_CONJUNCTS", +[] { return array(ct::DRILL_CONJUNCTS()); });
  function("APOSTROPHE_WORDS", +[] { return array(ct::APOSTROPHE_WORDS()); });
  function("HYPHEN_WORDS", +[] { return array(ct::HYPHEN_WORDS()); });
}
