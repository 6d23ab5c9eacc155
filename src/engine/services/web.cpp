/*
 * Runs HTTP requests on one curl multi handle, which the first request sent online creates. `send`
 * queues a transfer and hands the caller a shared `Request`; the transfer holds it only weakly, so
 * a caller that drops it cancels the transfer at the next `poll`. Transfers progress only inside
 * `poll`, which fills in the requests that finish.
 */
#include "engine/services/web.hpp"

#include <curl/curl.h>

#include <list>
#include <optional>
#include <utility>

namespace engine::web {
namespace {

constexpr long timeout_ms = 10'000;
constexpr size_t largest_reply = 1 << 20;

Options current;
CURLM* transfers_handle = nullptr;

struct Transfer {
  std::weak_ptr<Request> request;
  std::string reply;
  CURL* handle = curl_easy_init();

  // Curl keeps the address of `reply`, so a transfer must not move: it cannot be copied, and it
  // lives in a list, whose elements stay put.
  explicit Transfer(std::weak_ptr<Request> served) : request(std::move(served)) {}
  Transfer(const Transfer&) = delete;
  ~Transfer() {
    curl_multi_remove_handle(transfers_handle, handle);
    curl_easy_cleanup(handle);
  }

  // Letting go of `request` makes it expire here even while the caller holds its own share, which
  // marks the transfer for removal. A status of 204 counts as success (204 / 100 is 2), while 404
  // becomes the error "HTTP 404" and its body is dropped.
  void finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    const std::shared_ptr<Request> done = std::exchange(request, {}).lock();
    if (!done) return;
    *done = {true, result != CURLE_OK  ? curl_easy_strerror(result)
                   : status / 100 != 2 ? "HTTP " + std::to_string(status)
                                       : ""};
    if (done->error.empty()) done->reply = std::move(reply);
  }
};

std::list<Transfer> transfers;

size_t receive(char* bytes, size_t, size_t count, void* reply) {
  auto& text = *static_cast<std::string*>(reply);
  // Returning less than `count` makes curl abort the transfer with a write error. A reply of
  // exactly 1048576 bytes still passes.
  if (text.size() + count > largest_reply) return 0;
  text.append(bytes, count);
  return count;
}

std::shared_ptr<Request> send(const std::string& url, const std::optional<std::string>& body) {
  if (current.observer) current.observer(body ? "POST" : "GET", url);
  if (current.offline) return std::make_shared<Request>(Request{true, "no connection"});
  if (!transfers_handle) transfers_handle = curl_multi_init();

  auto request = std::make_shared<Request>();
  Transfer& transfer = transfers.emplace_back(request);
  curl_easy_setopt(transfer.handle, CURLOPT_URL, url.c_str());
  curl_easy_setopt(transfer.handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(transfer.handle, CURLOPT_TIMEOUT_MS, timeout_ms);
  curl_easy_setopt(transfer.handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(transfer.handle, CURLOPT_WRITEFUNCTION, receive);
  curl_easy_setopt(transfer.handle, CURLOPT_WRITEDATA, &transfer.reply);
  if (body) {
    // Set before the body is copied, since curl would otherwise measure it up to its first zero
    // byte.
    curl_easy_setopt(transfer.handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(body->size()));
    curl_easy_setopt(transfer.handle, CURLOPT_COPYPOSTFIELDS, body->c_str());
  }
  curl_multi_add_handle(transfers_handle, transfer.handle);
  return request;
}

}  // namespace

std::shared_ptr<Request> get(const std::string& url) { return send(url, {}); }
std::shared_ptr<Request> post(const std::string& url, const std::string& body) { return send(url, body); }

std::string escaped(std::string_view text) {
  // Curl takes a length of 0 to mean a terminated string and would measure it itself.
  if (text.empty()) return {};
  const std::unique_ptr<char, decltype(&curl_free)> result{
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free};
  return result.get();
}

bool is_web_address(std::string_view url) { return url.starts_with("http://") || url.starts_with("https://"); }

const std::string& server() { return current.server; }
bool is_reachable() { return !current.offline; }

void open(Options options) {
  current = std::move(options);
  if (!current.server.empty() && !is_web_address(current.server)) {
    throw std::runtime_error("the server's address must begin with http:// or https://");
  }
  if (!current.server.empty() && !current.server.ends_with('/')) current.server += '/';
}

void poll() {
  const auto deadline = std::chrono::steady_clock::now() + current.patience;
  const auto drop_finished = [] { transfers.remove_if([](const Transfer& one) { return one.request.expired(); }); };
  for (drop_finished(); !transfers.empty();) {
    int count = 0;
    curl_multi_perform(transfers_handle, &count);
    while (const CURLMsg* message = curl_multi_info_read(transfers_handle, &count)) {
      for (Transfer& transfer : transfers) {
        if (transfer.handle == message->easy_handle) transfer.finish(message->data.result);
      }
    }
    // Only after the messages are read, because removing a handle invalidates its message.
    drop_finished();
    if (std::chrono::steady_clock::now() >= deadline) return;
    curl_multi_poll(transfers_handle, nullptr, 0, 1, nullptr);
  }
}

void close() {
  // Each transfer detaches itself from the multi handle, so they go first.
  transfers.clear();
  if (transfers_handle) curl_multi_cleanup(std::exchange(transfers_handle, nullptr));
}

}  // namespace engine::web
