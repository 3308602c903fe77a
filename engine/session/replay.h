// Replaying a recorded stream of page events through a Session: what the command line does
// with a stream on standard input, and how tests drive a whole test from a script.
#pragma once

#include <vector>

#include "engine/session/session.h"

namespace vornelo::session {

struct StreamEvent {
  enum class Type { keydown, keyup, blur, tick, end };
  Type type = Type::keydown;
  KeyEvent key;
  double t = 0;  // milliseconds
};

// Starts `session` with `config` (words from its supply), feeds every event, answers Tab by
// starting afresh as the page does, and ends the test at the last event's time when the
// stream did not end it. REQUIRES: the session has a word supply.
const Report& replay(Session& session, const Config& config,
                     const std::vector<StreamEvent>& events);

}  // namespace vornelo::session
