#pragma once

#include <iosfwd>

#include "drive/session.hpp"

namespace drive {

/// Runs one command a line, as docs/driver.md describes them. Throws `Failure`, with the line, at the first that fails.
void run_script(Session& session, std::istream& script);

}  // namespace drive
