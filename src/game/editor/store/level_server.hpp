#pragma once

#include "engine/services/web.hpp"

/// Where levels are published. Without a server's address that is the device itself, and no request leaves it.
namespace game::level_server {

using Reply = std::shared_ptr<web::Request>;

bool is_on_device();
/// Whether the device knows the code to be taken by a published level.
bool is_taken(std::string_view code);

/// Every level kept on the device as published, by its code, whether or not a server is used now.
std::vector<std::pair<std::string, std::string>> kept_on_device();

Reply upload(const std::string& code, std::string_view creator, const std::string& xml);
Reply download(std::string_view code);
// These fail at once on the device.
Reply current_version();
Reply count_play(std::string_view code);

}  // namespace game::level_server
