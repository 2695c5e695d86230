// The results store on a WebDAV collection: each call one or two HTTP requests, sent through a
// transport given by the platform (a native client or the browser's), with the creation and the
// rewrites made conditional so that many programs writing the same collection never overwrite
// each other's files.
#pragma once
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/file_store.h"

namespace zr {

struct HttpRequest {
  std::string method;  // "PUT", "GET", "HEAD", "PROPFIND", "DELETE", "LOCK", "UNLOCK"
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
};

struct HttpResponse {
  int status = 0;         // the HTTP status; 0 when no answer came (server down, network gone)
  std::string etag;       // the ETag header as sent, quotes included; empty when none
  std::string lockToken;  // the Lock-Token header of a LOCK's answer, "<...>" included
  std::string body;       // at most kDataFileLimit bytes
};

// Sends one request and waits for its answer.
class HttpTransport {
 public:
  virtual ~HttpTransport() = default;
  virtual HttpResponse Send(const HttpRequest& request) = 0;
  // A pause between two tries: the thread sleeps, unless the platform has none to put to sleep
  // (the browser's transport yields to the page).
  virtual void Pause(std::chrono::milliseconds span);
};

// The names of the PROPFIND answer `body` held by the collection at `collectionPath` (its
// members, not itself, not sub-collections), decoded from the URL form, in the answer's order.
// An answer that is not a multistatus gives no names.
std::vector<std::string> DavMemberNames(std::string_view body, std::string_view collectionPath);

class DavStore final : public FileStore {
 public:
  // `collectionUrl` ends with "/" or has one added.
  DavStore(std::string collectionUrl, HttpTransport& transport);

  // Create: PUT with If-None-Match: * under an exclusive LOCK of the name, the ETag it made kept.
  // Replace: PUT with If-Match on the ETag this store last wrote or read; 412 is a lost race
  // (kDosSharingViolation), unless the file still holds what this store last wrote (an answer lost
  // on the way), which is taken up.
  int Create(std::string_view name, std::string_view contents) override;
  int Replace(std::string_view name, std::string_view contents) override;
  FileResult Read(std::string_view name) override;
  std::vector<std::string> List(std::string_view pattern, int& error) override;
  // DELETE with If-Match on the ETag last seen, when one was.
  int Delete(std::string_view name) override;
  std::string Where() const override { return url_; }

  // How long Replace goes on trying while the server does not answer (or answers 5xx), pausing
  // longer at each try up to a second; zero (the default) tries once.
  void RetryUnreachableFor(std::chrono::milliseconds span) { retryFor_ = span; }

  void Pause(std::chrono::milliseconds span) { http_.Pause(span); }

  // The ETag of the version of `name` this store last wrote or read; empty when none is known.
  std::string EtagOf(std::string_view name);
  // Takes up `etag` as the version of `name` last written (by an earlier run, which kept it): the
  // next Replace rewrites that version only.
  void Know(std::string_view name, std::string etag);

 private:
  struct Known {
    std::string etag;      // empty: not known (the answer was lost)
    std::string contents;  // what this store last wrote or read
  };
  std::string UrlOf(std::string_view name) const;
  // `busy`: the answer was 423 (the file locked for a moment) or 5xx.
  int ReplaceOnce(std::string_view name, std::string_view contents, bool afterNoAnswer, bool& busy);
  void Remember(std::string_view name, std::string etag, std::string_view contents);
  std::string LearnEtag(std::string_view name);  // a HEAD
  // `request` sent with If-Match on `etag`, waiting out a weak ETag of that very version.
  HttpResponse SendIfMatch(HttpRequest request, std::string_view name, const std::string& etag);

  std::string url_;   // the collection's, with its final "/"
  std::string path_;  // its path part, for the listing's hrefs
  HttpTransport& http_;
  std::chrono::milliseconds retryFor_{0};
  std::mutex mutex_;                    // the store is used from the program and its writer
  std::map<std::string, Known> known_;  // by name
};

// Takes "--dav URL" out of `args`; false with `error` when the URL is missing or not one.
bool TakeDavOption(std::vector<std::string>& args, std::string& url, std::string& error);

// True when `folder` names a collection on a server (http:// or https://), not a local folder.
bool IsDavUrl(std::string_view folder);

}  // namespace zr
