#include "engine/keys/engine.h"

namespace vornelo::keys {

std::optional<State> apply(LayoutId layout, const State& state, std::string_view token) {
  const std::string* t = keys::layout(layout).text(token);
  if (token == " ") return State{state.out + " ", false};
  if (!t) return std::nullopt;
  return State{state.out + *t, false};
}

State run(LayoutId layout, const std::vector<std::string>& tokens, const State& start) {
  State s = start;
  for (const auto& t : tokens) {
    if (auto next = apply(layout, s, t)) s = std::move(*next);
  }
  return s;
}

size_t rephIndex(std::u32string_view out) { return out.size(); }

}  // namespace vornelo::keys
