#pragma once

#include <httplib.h>

#include <atomic>
#include <functional>
#include <thread>

namespace game {

/// A web server on this machine's loopback address that lives as long as the test.
class LoopbackServer {
 public:
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  httplib::Server server;
  int port = server.bind_to_any_port("127.0.0.1");
  std::atomic<bool> is_closing = false;

  std::string address() const { return "http://127.0.0.1:" + std::to_string(port); }

  /// Serves every request by `handle`, on a thread of its own.
  void serve(Handler handle) {
    server.Get(".*", handle).Post(".*", handle);
    listener_ = std::jthread{[this] { server.listen_after_bind(); }};
    while (!server.is_running()) std::this_thread::yield();
  }
  /// Gives every request the same answer; the status 0 never comes.
  void answer(int status, std::string body, std::vector<httplib::Request>* seen = nullptr) {
    serve([=, this](const httplib::Request& request, httplib::Response& response) {
      if (seen) seen->push_back(request);
      if (status == 0) is_closing.wait(false);
      response.status = status;
      response.body = body;
    });
  }
  ~LoopbackServer() {
    is_closing = true;
    is_closing.notify_all();
    server.stop();
  }

 private:
  std::jthread listener_;
};

}  // namespace game
