/*
 * Checks web addresses and passes the accepted ones to an installed opener.
 */
#include "engine/services/links.hpp"

#include "engine/core/log.hpp"
#include "engine/services/web.hpp"

namespace engine::links {
namespace {

std::function<void(const std::string&)> current_opener;

}  // namespace

bool open(const std::string& url) {
  if (!web::is_web_address(url)) {
    if (!url.empty()) log::error("\"{}\" is not a web address", url);
    return false;
  }
  // Without an opener the answer is still true: it means accepted, not shown.
  if (current_opener) current_opener(url);
  return true;
}

void set_opener(std::function<void(const std::string&)> opener) { current_opener = std::move(opener); }

}  // namespace engine::links
