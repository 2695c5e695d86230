// The results store of a page on a class folder: every file written to the WebDAV collection and
// kept in a local folder too (the browser's storage), a write the server does not take kept there
// and sent later, within the run or at the next one on the same collection.
#pragma once
#include <chrono>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dav_store.h"
#include "platform/file_store.h"

namespace zr {

class DavStoreWithCopy final : public FileStore {
 public:
  // `copyFolder` holds the copies and the state of what is still to send (left by an earlier
  // run: sent by SendKept).
  DavStoreWithCopy(DavStore& dav, std::string copyFolder);

  // On the server first; when it does not answer, made in the copy alone (the name must be
  // free there) and kept to send.
  int Create(std::string_view name, std::string_view contents) override;
  // The copy rewritten, then the server's file; a server that does not answer leaves the
  // write kept (0 is answered: nothing is lost). A lost race on the server is said
  // (kDosSharingViolation) and never sent again.
  int Replace(std::string_view name, std::string_view contents) override;
  // The copy, for a file this store wrote; else the server's.
  FileResult Read(std::string_view name) override;
  // The server's listing; the copy's while the server does not answer.
  std::vector<std::string> List(std::string_view pattern, int& error) override;
  int Delete(std::string_view name) override;
  std::string Where() const override { return dav_.Where(); }

  bool TakeFirstKeptNews() override;
  // Kept files are sent in order, a results file before its journal. A results file that never
  // reached the server is created there under its name or, taken meanwhile, the next number;
  // its journal follows that name.
  int SendKept(std::chrono::milliseconds span) override;

  // The name the server holds the file `name` under (it may have another number); empty when
  // it was not created there yet.
  std::string ServerName(std::string_view name) const;

 private:
  enum class State : char { Kept = 'k', Sent = 's', Lost = 'l' };
  struct Entry {
    std::string server;  // the name on the server; empty: not created there yet
    std::string etag;    // of the version sent last, for the next run
    State state = State::Kept;
  };
  // One try at sending `name`: 0 when sent, kDosWriteFault while the server does not answer.
  int Send(const std::string& name);
  int KeptCount() const;
  void Load();
  void Save() const;

  DavStore& dav_;
  std::string folder_;
  std::map<std::string, Entry> entries_;  // by the name in the copy
  bool kept_ = false;                     // a write was kept this run
  bool keptSaid_ = false;
  bool sending_ = false;  // SendKept runs (a wait inside it must not start another)
  // A server that did not answer a moment ago is not asked again in the program's own writes
  // before this time: the background sends.
  std::chrono::steady_clock::time_point quietUntil_{};
};

// The folder, beside the program's own files, holding the copies of the class folder at `url`:
// "serveur-" and eight hexadecimal digits made from the URL.
std::string CopyFolderFor(std::string_view url);

// "NAME01.NOT" for "NAME00.NOT": the number before the extension plus one; empty after 99 or
// when the name ends with no two digits there.
std::string NextNumberedName(std::string_view name);

}  // namespace zr
