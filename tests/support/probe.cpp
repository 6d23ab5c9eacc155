/*
 * Makes the probe's fields and steps known by name, and writes each noted step into the shared
 * journal.
 */
#include "support/probe.hpp"

namespace game {

static const Register<Probe> registered;

void Probe::describe(Reflection<Probe>& r) {
  r.field("chatty", &Probe::chatty).field("other", &Probe::other).field("call", &Probe::call);
  r.action("ping", &Probe::ping).action("pong", &Probe::pong).action("note", &Probe::note);
  r.action("count", &Probe::count).action("flag", &Probe::flag).action("meet", &Probe::meet);
}

void Probe::note(const std::string& what) {
  journal.push_back(object().name() + "." + what);
  if (const auto hook = hooks.find(journal.back()); hook != hooks.end()) hook->second(*this);
}

// Without `chatty` these steps are not written down, and so a hook on them does not run either.
void Probe::repeated(const std::string& what) {
  if (chatty) note(what);
}

}  // namespace game
