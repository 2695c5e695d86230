// The native HTTP transport of the results store on a WebDAV server, made with libcurl.
#pragma once
#include <memory>
#include <string>

#include "platform/dav_store.h"

namespace zr {

// Each request on a connection of its own, so that the program and its writer thread may send at
// once. The credentials stay in memory, sent with Basic authentication (over https on a real
// server). A server that does not answer within `timeoutSeconds` counts as not answering.
class CurlTransport final : public HttpTransport {
 public:
  CurlTransport(std::string user, std::string password, long timeoutSeconds = 10);
  HttpResponse Send(const HttpRequest& request) override;

 private:
  std::string user_, password_;
  long timeoutSeconds_;
};

// Asks for a line at the terminal: shown as typed, or hidden (a password). Empty when the
// standard input is no terminal.
std::string AskAtTerminal(const char* prompt, bool hidden);

// The transport with the credentials of the collection: from ZR_DAV_USER and ZR_DAV_PASSWORD,
// else asked at the terminal; kept in memory only.
std::unique_ptr<CurlTransport> DavTransportFromUser();

}  // namespace zr
