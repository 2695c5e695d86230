// The class folder's store with its local copy: the copy written first, the server after, what the
// server did not take kept with its state in the copy's folder and sent again later.
#include "platform/dav_store_with_copy.h"

#include <algorithm>
#include <cstdint>

#include "platform/files.h"

namespace zr {

namespace {

// What is still to send, one line a file: the name in the copy, the name on the server, the
// ETag of the version sent last, the state letter; tab-separated.
constexpr std::string_view kStateFile = "ENVOIS.TXT";
// How long the program's own writes leave a silent server to the background.
constexpr std::chrono::seconds kQuietSpan{8};
constexpr std::chrono::milliseconds kRoundPause{500};

bool IsResultsName(std::string_view name) {
  return name.size() > 4 && MatchesPattern("*.NOT", name);
}

std::string_view StemOf(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? name : name.substr(0, dot);
}

// A server that gave no answer, or an answer of the kind that passes (5xx).
bool NoAnswer(int error) {
  return error == kDosWriteFault || error == kDosReadFault;
}

std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> out;
  for (;;) {
    const std::size_t tab = line.find('\t');
    out.push_back(line.substr(0, tab));
    if (tab == std::string_view::npos) return out;
    line.remove_prefix(tab + 1);
  }
}

}  // namespace

std::string CopyFolderFor(std::string_view url) {
  uint32_t hash = 2166136261U;  // FNV-1a: short, and the same at every visit
  for (unsigned char c : url) hash = (hash ^ c) * 16777619U;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "serveur-";
  for (int shift = 28; shift >= 0; shift -= 4) out += kHex[(hash >> shift) & 15];
  return out;
}

std::string NextNumberedName(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  const std::size_t end = dot == std::string_view::npos ? name.size() : dot;
  if (end < 2) return {};
  const char tens = name[end - 2], units = name[end - 1];
  if (tens < '0' || tens > '9' || units < '0' || units > '9') return {};
  const int next = (tens - '0') * 10 + (units - '0') + 1;
  if (next > 99) return {};
  std::string out(name);
  out[end - 2] = static_cast<char>('0' + next / 10);
  out[end - 1] = static_cast<char>('0' + next % 10);
  return out;
}

DavStoreWithCopy::DavStoreWithCopy(DavStore& dav, std::string copyFolder)
    : dav_(dav), folder_(std::move(copyFolder)) {
  Load();
}

void DavStoreWithCopy::Load() {
  const FileResult file = ReadFileBytes(folder_, kStateFile);
  if (file.error != kDosOk) return;
  std::string_view text = file.contents;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::vector<std::string_view> f = Fields(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (f.size() != 4 || f[0].empty() || f[3].size() != 1) continue;
    const char state = f[3][0];
    if (state != 'k' && state != 's' && state != 'l') continue;
    Entry& e = entries_[std::string(f[0])];
    e.server = std::string(f[1]);
    e.etag = std::string(f[2]);
    e.state = static_cast<State>(state);
    if (!e.server.empty() && !e.etag.empty()) dav_.Know(e.server, e.etag);
  }
}

void DavStoreWithCopy::Save() const {
  std::string text;
  for (const auto& [name, e] : entries_)
    text += name + '\t' + e.server + '\t' + e.etag + '\t' + static_cast<char>(e.state) + '\n';
  ReplaceFileAtomically(folder_, kStateFile, text);
}

int DavStoreWithCopy::KeptCount() const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) {
    return e.second.state == State::Kept;
  }));
}

std::string DavStoreWithCopy::ServerName(std::string_view name) const {
  auto it = entries_.find(std::string(name));
  return it == entries_.end() ? std::string() : it->second.server;
}

int DavStoreWithCopy::Create(std::string_view name, std::string_view contents) {
  const std::string key(name);
  // A copy still to send holds the name: the server may have it free, the copy does not.
  if (auto it = entries_.find(key); it != entries_.end() && it->second.state == State::Kept)
    return kDosFileExists;
  const bool quiet = std::chrono::steady_clock::now() < quietUntil_;
  const int error = quiet ? kDosWriteFault : dav_.Create(name, contents);
  if (error == kDosOk) {
    ReplaceFileAtomically(folder_, name, contents);
    entries_[key] = {key, dav_.EtagOf(name), State::Sent};
    Save();
    return kDosOk;
  }
  if (!NoAnswer(error)) return error;
  if (!quiet) quietUntil_ = std::chrono::steady_clock::now() + kQuietSpan;
  if (const int local = CreateFileExclusively(folder_, name, contents); local != kDosOk)
    return local;
  entries_[key] = {};  // not on the server yet: its name there is found when it is sent
  kept_ = true;
  Save();
  return kDosOk;
}

int DavStoreWithCopy::Replace(std::string_view name, std::string_view contents) {
  const std::string key(name);
  const int local = ReplaceFileAtomically(folder_, name, contents);
  Entry& e = entries_[key];
  if (e.state == State::Lost) return kDosSharingViolation;
  e.state = State::Kept;
  if (local != kDosOk) {
    // Without its copy the write goes to the server now or not at all.
    const int error =
        e.server.empty() ? dav_.Replace(name, contents) : dav_.Replace(e.server, contents);
    if (error == kDosOk) {
      if (e.server.empty()) e.server = key;
      e.state = State::Sent;
    }
    Save();
    return error;
  }
  Save();
  if (std::chrono::steady_clock::now() < quietUntil_) {
    kept_ = true;
    return kDosOk;
  }
  const int error = Send(key);
  return NoAnswer(error) ? kDosOk : error;
}

int DavStoreWithCopy::Send(const std::string& name) {
  Entry& e = entries_[name];
  if (e.state != State::Kept) return e.state == State::Sent ? kDosOk : kDosSharingViolation;
  const FileResult copy = ReadFileBytes(folder_, name);
  if (copy.error != kDosOk) return copy.error;
  int error = kDosOk;
  if (e.server.empty() && IsResultsName(name)) {
    // Created where it is still free, so that no other pupil's file is ever overwritten.
    error = kDosFileExists;
    for (std::string candidate = name; !candidate.empty() && error == kDosFileExists;
         candidate = NextNumberedName(candidate)) {
      error = dav_.Create(candidate, copy.contents);
      if (error == kDosOk) e.server = candidate;
    }
  } else {
    if (e.server.empty()) {
      // A journal takes the name its results file has on the server, once it has one.
      const std::string stem(StemOf(name));
      auto results = entries_.find(stem + ".NOT");
      if (results != entries_.end() && results->second.server.empty()) return kDosWriteFault;
      e.server = results == entries_.end()
                     ? name
                     : std::string(StemOf(results->second.server)) + name.substr(stem.size());
    }
    error = dav_.Replace(e.server, copy.contents);
  }
  if (error == kDosOk) {
    e.state = State::Sent;
    e.etag = dav_.EtagOf(e.server);
  } else if (error == kDosSharingViolation) {
    e.state = State::Lost;  // said by the program; the copy stays in the local folder
  } else if (NoAnswer(error)) {
    kept_ = true;
    quietUntil_ = std::chrono::steady_clock::now() + kQuietSpan;
  }
  Save();
  return error;
}

int DavStoreWithCopy::SendKept(std::chrono::milliseconds span) {
  if (sending_) return KeptCount();
  sending_ = true;
  const auto until = std::chrono::steady_clock::now() + span;
  for (;;) {
    // Results files first: their journals take the names they get.
    std::vector<std::string> order;
    for (const auto& [name, e] : entries_)
      if (e.state == State::Kept) order.push_back(name);
    std::stable_partition(order.begin(), order.end(), IsResultsName);
    bool silent = false;
    for (const std::string& name : order)
      if (NoAnswer(Send(name))) silent = true;
    const int left = KeptCount();
    if (left == 0) quietUntil_ = {};
    if (left == 0 || !silent || std::chrono::steady_clock::now() + kRoundPause > until) {
      sending_ = false;
      return left;
    }
    dav_.Pause(kRoundPause);
  }
}

bool DavStoreWithCopy::TakeFirstKeptNews() {
  if (!kept_ || keptSaid_) return false;
  keptSaid_ = true;
  return true;
}

FileResult DavStoreWithCopy::Read(std::string_view name) {
  if (entries_.count(std::string(name)) != 0) {
    FileResult copy = ReadFileBytes(folder_, name);
    if (copy.error == kDosOk) return copy;
  }
  return dav_.Read(name);
}

std::vector<std::string> DavStoreWithCopy::List(std::string_view pattern, int& error) {
  std::vector<std::string> names = dav_.List(pattern, error);
  if (!NoAnswer(error)) return names;
  LocalFolderStore copy(folder_);
  return copy.List(pattern, error);
}

int DavStoreWithCopy::Delete(std::string_view name) {
  const std::string key(name);
  auto it = entries_.find(key);
  const std::string server =
      it == entries_.end() || it->second.server.empty() ? key : it->second.server;
  int error = kDosOk;
  if (it == entries_.end() || !it->second.server.empty()) error = dav_.Delete(server);
  if (error != kDosOk && error != kDosFileNotFound) return error;
  DeleteFileNamed(folder_, name);
  if (it != entries_.end()) {
    entries_.erase(it);
    Save();
  }
  return kDosOk;
}

}  // namespace zr
