/*
 * Sends level requests to the web server, or answers them from the device's shelf when no server
 * address is set. Both ways give the same Reply, and the device's replies are done from the start,
 * so callers can poll them alike.
 */
#include "game/editor/store/level_server.hpp"

#include "engine/services/shelf.hpp"

namespace game::level_server {
namespace {

Reply answer(std::string text) { return std::make_shared<web::Request>(web::Request{true, "", std::move(text)}); }
Reply refusal(std::string why) { return std::make_shared<web::Request>(web::Request{true, std::move(why)}); }

// Nothing puts a slash between address and path, so the address has to end in one.
Reply get(const std::string& path) { return is_on_device() ? refusal("no server") : web::get(web::server() + path); }

}  // namespace

bool is_on_device() { return web::server().empty(); }
// Asks the shelf alone, even while a server is in use.
bool is_taken(std::string_view code) { return shelf::get(code).has_value(); }

std::vector<std::pair<std::string, std::string>> kept_on_device() { return shelf::documents(); }

Reply upload(const std::string& code, std::string_view creator, const std::string& xml) {
  // The shelf takes no creator; that name goes only to a server.
  if (is_on_device()) return shelf::put(code, xml) ? answer("") : refusal("cannot be stored");
  const std::string query = "?levelname=" + web::escaped(code) + "&uname=" + web::escaped(creator);
  return web::post(web::server() + "levels/upload.php" + query, xml);
}

Reply download(std::string_view code) {
  if (!is_on_device()) return get("levels/" + web::escaped(code) + ".xml");
  const std::optional<std::string> xml = shelf::get(code);
  return xml ? answer(*xml) : refusal("no such level");
}

Reply current_version() { return get("levels/currentversion.php"); }
Reply count_play(std::string_view code) { return get("levels/totalplayed.php?levelname=" + web::escaped(code)); }

}  // namespace game::level_server
