#pragma once

#include "drive/rider/test_rider.hpp"

namespace drive {

/// For the test bike of "BikeTestingScene"; nothing in a scene without one that has started.
std::unique_ptr<Pilot> make_prototype_pilot(Session& session, const RideOptions& options);

}  // namespace drive
