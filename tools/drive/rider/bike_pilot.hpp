#pragma once

#include "drive/rider/test_rider.hpp"

namespace drive {

/// For the side-on stunt bike; nothing when the scene has none that has started.
std::unique_ptr<Pilot> make_bike_pilot(Session& session, const RideOptions& options);

}  // namespace drive
