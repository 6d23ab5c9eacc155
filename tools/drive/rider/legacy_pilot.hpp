#pragma once

#include "drive/rider/test_rider.hpp"

namespace drive {

/// For the older bike of rigid bodies; nothing when the scene has none that has started.
std::unique_ptr<Pilot> make_legacy_pilot(Session& session, const RideOptions& options);

}  // namespace drive
