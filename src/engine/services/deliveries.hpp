#pragma once

#include <functional>
#include <utility>
#include <vector>

/// Outside services answer on a later frame, never inside the call that asked.
namespace engine::deliveries {

inline std::vector<std::function<void()>> waiting;

inline void post(std::function<void()> delivery) { waiting.push_back(std::move(delivery)); }

inline void run() {
  for (const auto& delivery : std::exchange(waiting, {})) delivery();
}

}  // namespace engine::deliveries
