#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

/// HTTP without waiting: a routine looks at its request once a frame.
namespace engine::web {

/// Letting go of a request aborts it.
struct Request {
  bool is_done = false;
  /// Empty on success. A status other than 2xx, 10 s without an end and a reply above 1 MiB are errors.
  std::string error;
  std::string reply;

  bool succeeded() const { return is_done && error.empty(); }
};

struct Options {
  /// The level server's address, or empty for none.
  std::string server;
  /// Every request fails, as on a machine with no connection.
  bool offline = false;
  /// How long a frame may wait on open requests, for runs whose frames take no real time.
  std::chrono::milliseconds patience{0};
  std::function<void(std::string_view method, std::string_view url)> observer;
};

std::shared_ptr<Request> get(const std::string& url);
std::shared_ptr<Request> post(const std::string& url, const std::string& body);
/// Percent-encoded, for a path or a query.
std::string escaped(std::string_view text);
bool is_web_address(std::string_view url);

/// Ends in a slash, unless it is empty.
const std::string& server();
bool is_reachable();

void open(Options options);
void poll();
void close();

}  // namespace engine::web
