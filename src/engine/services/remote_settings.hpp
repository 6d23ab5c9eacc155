#pragma once

#include <string>

/// Named numbers that a remote service would tune. Here they come from the resource remote_settings.xml.
namespace engine::remote_settings {

/// 0 for a missing name.
int get_int(const std::string& name);
/// As if the service had sent a new value.
void set_int(const std::string& name, int value);

}  // namespace engine::remote_settings
