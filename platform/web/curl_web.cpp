/*
 * Runs HTTP requests side by side on libcurl's multi interface. `get` builds a transfer that
 * registers itself and hands out its shared request; `poll` moves all transfers on, settles those
 * that ended and drops them. libcurl holds a pointer to each transfer for its callback, so a
 * transfer must stay at one address, which the list ensures.
 */
#include "platform/web/curl_web.h"

#include <curl/curl.h>

#include <algorithm>

#include "platform/core/owned.h"

namespace platform {

// Members are destroyed in reverse order, so the multi handle goes before the library is cleaned
// up.
struct CurlWeb::Session {
  struct Library {
    Library() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    Library(const Library&) = delete;
    ~Library() { curl_global_cleanup(); }
  } library;
  Owned<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
};

struct CurlWeb::Transfer {
  Transfer(CURLM* multi, const std::string& url, const WebLimits& limits) : multi(multi), room(limits.answerBytes) {
    request->url = url;
    CURL* handle = easy.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
    // A request that starts on https may not be redirected to plain http.
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : "http,https");
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Without this, giving up on a slow name lookup would wait for the lookup's thread.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    started = curl_multi_add_handle(multi, handle) == CURLM_OK;
  }
  Transfer(const Transfer&) = delete;
  // The handle must leave the multi handle before `easy` frees it.
  ~Transfer() { curl_multi_remove_handle(multi, easy.get()); }

  static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    // Taking fewer bytes than were given makes libcurl stop with CURLE_WRITE_ERROR, which `finish`
    // reports as too large an answer.
    if (transfer.body.size() + count > transfer.room) return 0;
    transfer.body.append(bytes, count);
    return count;
  }

  void finish(CURLcode result) {
    request->done = true;
    if (result != CURLE_OK) {
      request->error = result == CURLE_WRITE_ERROR ? "the answer is too large" : curl_easy_strerror(result);
      return;
    }
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    // Any status from 200 to 299 passes; a 404 gets an error and still keeps its body.
    if (status / 100 != 2) request->error = "HTTP status " + std::to_string(status);
    request->text = std::move(body);
  }

  CURLM* multi;
  std::size_t room;
  Owned<CURL, curl_easy_cleanup> easy{curl_easy_init()};
  std::shared_ptr<WebRequest> request = std::make_shared<WebRequest>();
  std::string body;
  bool started = false;
};

CurlWeb::CurlWeb(WebLimits limits) : limits_(limits), session_(std::make_unique<Session>()) {}

CurlWeb::~CurlWeb() = default;

std::shared_ptr<const WebRequest> CurlWeb::get(const std::string& url) {
  return transfers_.emplace_back(session_->multi.get(), url, limits_).request;
}

void CurlWeb::poll() {
  if (transfers_.empty()) return;
  int count = 0;
  curl_multi_perform(session_->multi.get(), &count);
  while (const CURLMsg* message = curl_multi_info_read(session_->multi.get(), &count)) {
    for (Transfer& transfer : transfers_) {
      if (transfer.easy.get() == message->easy_handle) transfer.finish(message->data.result);
    }
  }
  // A transfer that never joined gets no message from libcurl, so it fails here; otherwise it
  // would keep `busy` true for ever.
  for (Transfer& transfer : transfers_) {
    if (!transfer.started) transfer.finish(CURLE_FAILED_INIT);
  }
  transfers_.remove_if([](const Transfer& transfer) { return transfer.request->done; });
}

bool CurlWeb::busy() const { return !transfers_.empty(); }

}  // namespace platform
