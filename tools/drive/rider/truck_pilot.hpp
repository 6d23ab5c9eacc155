#pragma once

#include "drive/rider/test_rider.hpp"

namespace drive {

/// For the monster truck; nothing when the scene has no truck at its level's start.
std::unique_ptr<Pilot> make_truck_pilot(Session& session, const RideOptions& options);

}  // namespace drive
