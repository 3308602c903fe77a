#include "engine/session/replay.h"

#include <algorithm>

namespace vornelo::session {

const Report& replay(Session& session, const Config& config,
                     const std::vector<StreamEvent>& events) {
  session.start(config);
  double last = 0;
  for (const StreamEvent& e : events) {
    last = e.t;
    switch (e.type) {
      case StreamEvent::Type::keydown: {
        session.keyDown(e.key, e.t);
        const auto& fx = session.effects();
        const bool restart = std::any_of(
            fx.begin(), fx.end(), [](const Effect& f) { return f.kind == Effect::Kind::restart; });
        if (restart) session.start(config);
        break;
      }
      case StreamEvent::Type::keyup:
        session.keyUp(e.key);
        break;
      case StreamEvent::Type::blur:
        session.blur();
        break;
      case StreamEvent::Type::tick:
        session.tick(e.t);
        break;
      case StreamEvent::Type::end:
        session.end(e.t);
        break;
    }
  }
  session.end(last);
  return session.report();
}

}  // namespace vornelo::session
