// The WebDAV form of the results store: conditional PUTs, PROPFIND listings, and the ETags that
// make a rewrite refuse to overwrite a version it did not see.
#include "platform/dav_store.h"

#include <algorithm>
#include <thread>

namespace zr {

namespace {

bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_' || c == '.' || c == '~';
}

std::string PercentEncoded(std::string_view name) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : name) {
    if (Unreserved(c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string PercentDecoded(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size()) {
      const int hi = HexValue(s[i + 1]), lo = HexValue(s[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
        continue;
      }
    }
    out += s[i];
  }
  return out;
}

// The path of a URL ("/classe/" of "https://host:8080/classe/"); a path given alone stays.
std::string_view PathOf(std::string_view url) {
  const std::size_t scheme = url.find("://");
  if (scheme == std::string_view::npos) return url;
  const std::size_t slash = url.find('/', scheme + 3);
  return slash == std::string_view::npos ? std::string_view("/") : url.substr(slash);
}

// A name the store may make a URL of: one name, not a path, not "." or "..".
bool PlainName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return std::none_of(name.begin(), name.end(),
                      [](char c) { return c == '/' || c == '\\' || c == '\0'; });
}

bool NoAnswer(int status) {
  return status == 0 || status >= 500;
}

// The DOS error of an answer that is not a success.
int StatusError(int status, bool writing) {
  switch (status) {
    case 401:
    case 403:
    case 405:
      return kDosAccessDenied;
    case 404:
      return kDosFileNotFound;
    case 409:  // the collection itself is missing
      return kDosPathNotFound;
    case 413:
    case 507:
      return kDosDiskFull;
    default:
      return writing ? kDosWriteFault : kDosReadFault;
  }
}

bool Success(int status) {
  return status >= 200 && status < 300;
}

// The text of each element named `local` (any namespace prefix) in `xml`, in order.
std::vector<std::string_view> ElementTexts(std::string_view xml, std::string_view local) {
  std::vector<std::string_view> texts;
  std::size_t at = 0;
  while ((at = xml.find('<', at)) != std::string_view::npos) {
    const std::size_t close = xml.find('>', at);
    if (close == std::string_view::npos) break;
    std::string_view tag = xml.substr(at + 1, close - at - 1);
    at = close + 1;
    if (tag.empty() || tag[0] == '/' || tag.back() == '/') continue;
    tag = tag.substr(0, tag.find_first_of(" \t\r\n"));
    const std::size_t colon = tag.find(':');
    if ((colon == std::string_view::npos ? tag : tag.substr(colon + 1)) != local) continue;
    const std::size_t end = xml.find("</", at);
    if (end == std::string_view::npos) break;
    texts.push_back(xml.substr(at, end - at));
  }
  return texts;
}

std::string_view Strong(std::string_view etag) {
  if (etag.starts_with("W/")) etag.remove_prefix(2);
  return etag;
}

}  // namespace

void HttpTransport::Pause(std::chrono::milliseconds span) {
  std::this_thread::sleep_for(span);
}

bool TakeDavOption(std::vector<std::string>& args, std::string& url, std::string& error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--dav") continue;
    if (i + 1 >= args.size() || !IsDavUrl(args[i + 1])) {
      error = "--dav needs the URL of a collection (http:// or https://)";
      return false;
    }
    url = args[i + 1];
    args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
               args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
    return true;
  }
  return true;
}

bool IsDavUrl(std::string_view folder) {
  return folder.starts_with("http://") || folder.starts_with("https://");
}

std::vector<std::string> DavMemberNames(std::string_view body, std::string_view collectionPath) {
  std::vector<std::string> names;
  const std::string collection = PercentDecoded(PathOf(collectionPath));
  // Each response holds one href; a member is an href one name below the collection's.
  for (std::string_view href : ElementTexts(body, "href")) {
    std::string path = PercentDecoded(PathOf(href));
    if (path.size() <= collection.size() || path.compare(0, collection.size(), collection) != 0)
      continue;
    std::string name = path.substr(collection.size());
    if (name.find('/') != std::string::npos || !PlainName(name)) continue;  // a sub-collection
    names.push_back(std::move(name));
  }
  return names;
}

DavStore::DavStore(std::string collectionUrl, HttpTransport& transport)
    : url_(std::move(collectionUrl)), http_(transport) {
  if (url_.empty() || url_.back() != '/') url_ += '/';
  path_ = std::string(PathOf(url_));
}

std::string DavStore::UrlOf(std::string_view name) const {
  return url_ + PercentEncoded(name);
}

void DavStore::Remember(std::string_view name, std::string etag, std::string_view contents) {
  std::lock_guard lock(mutex_);
  Known& k = known_[std::string(name)];
  k.etag = std::move(etag);
  k.contents = std::string(contents);
}

std::string DavStore::EtagOf(std::string_view name) {
  std::lock_guard lock(mutex_);
  auto it = known_.find(std::string(name));
  return it == known_.end() ? std::string() : it->second.etag;
}

void DavStore::Know(std::string_view name, std::string etag) {
  Remember(name, std::move(etag), {});
}

HttpResponse DavStore::SendIfMatch(HttpRequest request, std::string_view name,
                                   const std::string& etag) {
  request.headers.emplace_back("If-Match", etag);
  HttpResponse r = http_.Send(request);
  if (r.status != 412 || !etag.starts_with("W/")) return r;
  // A server may call a version weak for a while after it was written (within a second of its
  // time stamp), and a weak ETag never matches: while the version is still the one known, ask
  // again until it has a strong ETag, then send with that one.
  for (int tries = 0; tries < 12; ++tries) {
    const HttpResponse now = http_.Send({"HEAD", UrlOf(name), {}, {}});
    if (!Success(now.status) || Strong(now.etag) != Strong(etag)) return r;
    if (!now.etag.starts_with("W/")) {
      request.headers.back().second = now.etag;
      return http_.Send(request);
    }
    http_.Pause(std::chrono::milliseconds(150));
  }
  return r;
}

std::string DavStore::LearnEtag(std::string_view name) {
  HttpResponse r = http_.Send({"HEAD", UrlOf(name), {}, {}});
  return Success(r.status) ? r.etag : std::string();
}

int DavStore::Create(std::string_view name, std::string_view contents) {
  if (!PlainName(name)) return kDosInvalidName;
  // Some servers test If-None-Match and then write, with no lock between: two creations at once
  // may both succeed, the later one over the earlier. An exclusive lock on the name, taken
  // first, makes the creators of one name take turns; a name already locked is in use.
  static constexpr std::string_view kLockInfo =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?><D:lockinfo xmlns:D=\"DAV:\">"
      "<D:lockscope><D:exclusive/></D:lockscope><D:locktype><D:write/></D:locktype>"
      "</D:lockinfo>";
  const HttpRequest ask{
      "LOCK",
      UrlOf(name),
      {{"Depth", "0"}, {"Timeout", "Second-30"}, {"Content-Type", "application/xml"}},
      std::string(kLockInfo)};
  // A server busy with many locks at once may answer 5xx for a moment: asked again a few times.
  HttpResponse lock = http_.Send(ask);
  for (int tries = 1; tries < 6 && lock.status >= 500; ++tries) {
    http_.Pause(std::chrono::milliseconds(40 * tries));
    lock = http_.Send(ask);
  }
  if (lock.status == 423) return kDosFileExists;
  const bool locked = Success(lock.status) && !lock.lockToken.empty();
  // A server without locks (405, 501) is trusted to test If-None-Match as it writes.
  if (!locked && lock.status != 405 && lock.status != 501) return StatusError(lock.status, true);
  HttpRequest put{"PUT", UrlOf(name), {{"If-None-Match", "*"}}, std::string(contents)};
  if (locked) put.headers.emplace_back("If", "(" + lock.lockToken + ")");
  const HttpResponse r = http_.Send(put);
  if (locked) http_.Send({"UNLOCK", UrlOf(name), {{"Lock-Token", lock.lockToken}}, {}});
  if (r.status == 412) return kDosFileExists;
  if (!Success(r.status)) return StatusError(r.status, true);
  // Most servers send no ETag with a PUT's answer: a HEAD asks for it.
  Remember(name, r.etag.empty() ? LearnEtag(name) : r.etag, contents);
  return kDosOk;
}

int DavStore::ReplaceOnce(std::string_view name, std::string_view contents, bool afterNoAnswer,
                          bool& busy) {
  Known known;
  bool seen = false;
  {
    std::lock_guard lock(mutex_);
    auto it = known_.find(std::string(name));
    if (it != known_.end()) {
      known = it->second;
      seen = true;
    }
  }
  // An ETag lost with an answer: the file is taken up only while it holds what was last written.
  if (seen && known.etag.empty()) {
    const HttpResponse now = http_.Send({"GET", UrlOf(name), {}, {}});
    if (NoAnswer(now.status)) return StatusError(now.status, true);
    if (now.status == 200 && now.body == known.contents) known.etag = now.etag;
    if (known.etag.empty()) return kDosSharingViolation;
  }
  HttpRequest put{"PUT", UrlOf(name), {}, std::string(contents)};
  HttpResponse r;
  if (seen) {
    r = SendIfMatch(std::move(put), name, known.etag);
  } else {
    put.headers.emplace_back("If-None-Match", "*");
    r = http_.Send(put);
  }
  if (Success(r.status)) {
    Remember(name, r.etag.empty() ? LearnEtag(name) : r.etag, contents);
    return kDosOk;
  }
  if (r.status == 412) {
    // A try whose answer was lost may have written: then the file holds these very contents.
    if (afterNoAnswer) {
      const HttpResponse now = http_.Send({"GET", UrlOf(name), {}, {}});
      if (now.status == 200 && now.body == contents) {
        Remember(name, now.etag, contents);
        return kDosOk;
      }
    }
    return kDosSharingViolation;
  }
  busy = r.status == 423 || r.status >= 500;
  return StatusError(r.status, true);
}

int DavStore::Replace(std::string_view name, std::string_view contents) {
  if (!PlainName(name)) return kDosInvalidName;
  const auto until = std::chrono::steady_clock::now() + retryFor_;
  std::chrono::milliseconds pause{50};
  bool afterNoAnswer = false;
  // A file locked for a moment (another program making sure the name is taken) or a server busy
  // for a moment is tried again for a couple of seconds in any case.
  const auto busyUntil = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  for (;;) {
    bool busy = false;
    const int error = ReplaceOnce(name, contents, afterNoAnswer, busy);
    const auto limit = busy ? std::max(until, busyUntil) : until;
    if (error != kDosWriteFault || std::chrono::steady_clock::now() + pause > limit) return error;
    afterNoAnswer = true;  // the file may hold these contents already: taken up, not refused
    http_.Pause(pause);
    pause = std::min(pause * 2, std::chrono::milliseconds{1000});
  }
}

FileResult DavStore::Read(std::string_view name) {
  FileResult out;
  if (!PlainName(name)) {
    out.error = kDosInvalidName;
    return out;
  }
  HttpResponse r = http_.Send({"GET", UrlOf(name), {}, {}});
  if (r.status != 200) {
    out.error = StatusError(r.status, false);
    return out;
  }
  Remember(name, r.etag, r.body);
  out.contents = std::move(r.body);
  return out;
}

std::vector<std::string> DavStore::List(std::string_view pattern, int& error) {
  static constexpr std::string_view kAsk =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
      "<D:propfind xmlns:D=\"DAV:\"><D:prop><D:resourcetype/></D:prop></D:propfind>";
  const HttpResponse r = http_.Send(
      {"PROPFIND", url_, {{"Depth", "1"}, {"Content-Type", "application/xml"}}, std::string(kAsk)});
  if (r.status != 207) {
    error = StatusError(r.status, false);
    return {};
  }
  error = kDosOk;
  std::vector<std::string> names;
  for (std::string& name : DavMemberNames(r.body, path_))
    if (MatchesPattern(pattern, name)) names.push_back(std::move(name));
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

int DavStore::Delete(std::string_view name) {
  if (!PlainName(name)) return kDosInvalidName;
  std::string etag;
  {
    std::lock_guard lock(mutex_);
    auto it = known_.find(std::string(name));
    if (it != known_.end()) etag = it->second.etag;
  }
  HttpRequest del{"DELETE", UrlOf(name), {}, {}};
  const HttpResponse r = etag.empty() ? http_.Send(del) : SendIfMatch(std::move(del), name, etag);
  if (r.status == 412) return kDosSharingViolation;
  if (!Success(r.status)) return StatusError(r.status, true);
  std::lock_guard lock(mutex_);
  known_.erase(std::string(name));
  return kDosOk;
}

}  // namespace zr
