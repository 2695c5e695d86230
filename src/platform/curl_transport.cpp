// libcurl's side of the WebDAV results store: one easy handle per request.
#include "platform/curl_transport.h"

#include <curl/curl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <optional>
#include <string_view>

namespace zr {

namespace {

// Sends each HTTP request through a fresh libcurl handle and gathers the answer in two callbacks,
// which share one Received on the stack of Send. A failed transfer comes back as a default
// HttpResponse, never as a half-filled one. The functions at the end find the credentials, in the
// environment or at the terminal, and build the transport with them.
struct Received {
  HttpResponse* response;
  bool tooLong = false;
};

// libcurl calls this for each piece of the body. The size is tested before the append, so the body
// never grows past kDataFileLimit; returning less than n makes curl_easy_perform fail.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* got = static_cast<Received*>(user);
  const std::size_t n = size * count;
  if (got->response->body.size() + n > kDataFileLimit) {
    got->tooLong = true;
    return 0;  // ends the transfer
  }
  got->response->body.append(data, n);
  return n;
}

// The value of the header line `line` when it is the header `name` (lower case); else nothing.
std::optional<std::string> HeaderValue(std::string_view line, std::string_view name) {
  // The length test comes first so that the colon's position exists in the line.
  if (line.size() <= name.size() || line[name.size()] != ':') return std::nullopt;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = line[i];
    if ((c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != name[i]) return std::nullopt;
  }
  line.remove_prefix(name.size() + 1);
  while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
  // libcurl hands over the line end too: "ETag: "a1"\r\n" yields "a1" with its quotes kept.
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' '))
    line.remove_suffix(1);
  return std::string(line);
}

// Runs once per header line, the status line included, which matches neither name. A repeated
// header replaces the earlier value.
std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto* got = static_cast<Received*>(user);
  const std::size_t n = size * count;
  const std::string_view line(data, n);
  if (auto v = HeaderValue(line, "etag")) got->response->etag = std::move(*v);
  if (auto v = HeaderValue(line, "lock-token")) got->response->lockToken = std::move(*v);
  return n;
}

}  // namespace

CurlTransport::CurlTransport(std::string user, std::string password, long timeoutSeconds)
    : user_(std::move(user)), password_(std::move(password)), timeoutSeconds_(timeoutSeconds) {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpResponse CurlTransport::Send(const HttpRequest& request) {
  HttpResponse response;
  CURL* curl = curl_easy_init();
  if (!curl) return response;
  Received got{&response};
  curl_slist* headers = nullptr;
  for (const auto& [name, value] : request.headers)
    headers = curl_slist_append(headers, (name + ": " + value).c_str());
  // No "Expect: 100-continue" wait before each small body.
  headers = curl_slist_append(headers, "Expect:");
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  // Without NOBODY libcurl would wait for the body that a HEAD answer's Content-Length announces
  // but never sends.
  if (request.method == "HEAD") curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
  // An empty PUT must still go out as a request with a body, of length 0.
  if (!request.body.empty() || request.method == "PUT") {
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    // The explicit size lets the body hold zero bytes. libcurl keeps only the pointer, so
    // request.body must stay unchanged until the transfer ends.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(request.body.size()));
  }
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &got);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &got);
  // Keeps libcurl from using signals for its timeouts, which is unsafe with several threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // This limit covers the whole transfer, not just the wait for the first byte.
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, timeoutSeconds_);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, timeoutSeconds_);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  if (!user_.empty()) {
    curl_easy_setopt(curl, CURLOPT_HTTPAUTH, CURLAUTH_BASIC);
    curl_easy_setopt(curl, CURLOPT_USERNAME, user_.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password_.c_str());
  }
  long status = 0;
  // An HTTP error such as 404 is still CURLE_OK here and keeps its status; only a failed transfer
  // leaves 0.
  if (curl_easy_perform(curl) == CURLE_OK) curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  // The handle refers to this list without copying it, so it is freed only after the transfer.
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  if (got.tooLong || status == 0) return HttpResponse{};
  response.status = static_cast<int>(status);
  return response;
}

std::string AskAtTerminal(const char* prompt, bool hidden) {
  if (!isatty(STDIN_FILENO)) return "";
  std::fputs(prompt, stderr);
  std::fflush(stderr);
  termios before{};
  // Echo is turned off only if the old settings were read, since they are what gets restored.
  const bool quiet = hidden && tcgetattr(STDIN_FILENO, &before) == 0;
  if (quiet) {
    termios silent = before;
    silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(STDIN_FILENO, TCSANOW, &silent);
  }
  std::string line;
  std::getline(std::cin, line);
  if (quiet) {
    tcsetattr(STDIN_FILENO, TCSANOW, &before);
    // The user's Enter was not echoed, so the line is ended here.
    std::fputs("\n", stderr);
  }
  return line;
}

std::unique_ptr<CurlTransport> DavTransportFromUser() {
  const char* user = std::getenv("ZR_DAV_USER");
  const char* password = std::getenv("ZR_DAV_PASSWORD");
  std::string u = user ? user : AskAtTerminal("Utilisateur : ", false);
  // A variable that is set wins even when empty. With an empty user name no password is asked for,
  // as Send then uses no authentication.
  std::string p = password ? password : u.empty() ? "" : AskAtTerminal("Mot de passe : ", true);
  return std::make_unique<CurlTransport>(std::move(u), std::move(p));
}

}  // namespace zr
