// The browser's HTTP transport of the results store on a WebDAV server: each request a fetch of
// the page, awaited by the program (ASYNCIFY), with the credentials the page asked for.
#pragma once
#include <chrono>

#include "platform/dav_store.h"

namespace zr {

// The credentials stay in the page's memory (Module.zrDav, set by its form) and go only to the
// origin of the class folder. A request the browser refuses (the server down, the network gone,
// CORS not allowed) or left unanswered for `timeoutMs` answers status 0.
class FetchTransport final : public HttpTransport {
 public:
  explicit FetchTransport(int timeoutMs = 6000) : timeoutMs_(timeoutMs) {}
  HttpResponse Send(const HttpRequest& request) override;
  // Yields to the page meanwhile: it goes on drawing and taking input.
  void Pause(std::chrono::milliseconds span) override;

 private:
  int timeoutMs_;
};

}  // namespace zr
