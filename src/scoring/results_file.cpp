// The results file's format, reader, rewrite and exclusive creation.
#include "scoring/results_file.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>

#include "platform/cp850.h"
#include "platform/files.h"

namespace zr {

namespace {

// Turns a session record into the single text line of a results file and back, and finds a free
// file name for a new one. Writing and reading both walk the table kFields, so the order of its
// rows is the file format and the two directions stay in step. Storage goes through a FileStore;
// the overloads that take a folder wrap it in a LocalFolderStore and call the store version.
// Errors travel as DOS numbers, and a line that does not parse becomes kDosInvalidData.
constexpr int kNumberCount = 24;

// The 24 numeric fields in file order, as a minimum and a maximum (their widths) and a way to
// reach each in a record.
struct NumericField {
  long min, max;
  long (*get)(const SessionRecord&);
  void (*set)(SessionRecord&, long);
};

template <typename T, T SessionRecord::*Member>
constexpr NumericField Field() {
  // The limits come from the member's own type, so the setter's cast loses nothing once the reader
  // has checked the range. The lambdas capture nothing, which lets them become plain function
  // pointers in a constexpr table.
  return {static_cast<long>(std::numeric_limits<T>::min()),
          static_cast<long>(std::numeric_limits<T>::max()),
          [](const SessionRecord& r) { return static_cast<long>(r.*Member); },
          [](SessionRecord& r, long v) { r.*Member = static_cast<T>(v); }};
}

using R = SessionRecord;
// Moving, adding or removing a row changes the meaning of files already written. seriesCode goes
// out as a number too: 'F' is written as 70, a blank as 32.
constexpr std::array<NumericField, kNumberCount> kFields = {
    Field<uint16_t, &R::year>(),
    Field<uint16_t, &R::month>(),
    Field<uint16_t, &R::day>(),
    Field<uint16_t, &R::weekday>(),
    Field<uint16_t, &R::startHour>(),
    Field<uint16_t, &R::startMinute>(),
    Field<uint16_t, &R::startSecond>(),
    Field<uint16_t, &R::lastHour>(),
    Field<uint16_t, &R::lastMinute>(),
    Field<uint16_t, &R::lastSecond>(),
    Field<uint16_t, &R::workedHours>(),
    Field<uint16_t, &R::workedMinutes>(),
    Field<uint16_t, &R::workedSeconds>(),
    Field<int16_t, &R::allowedHours>(),
    Field<int16_t, &R::allowedMinutes>(),
    Field<uint8_t, &R::rigour>(),
    Field<uint8_t, &R::seriesCode>(),
    Field<uint8_t, &R::startLevel>(),
    Field<uint8_t, &R::arrivalLevel>(),
    Field<uint8_t, &R::maxLevel>(),
    Field<uint8_t, &R::firstTrySuccesses>(),
    Field<uint8_t, &R::failures>(),
    Field<uint8_t, &R::secondTrySuccesses>(),
    Field<int8_t, &R::note>(),
};

// Without the unsigned cast, bytes from 128 up, such as accented letters in code page 850, could
// be negative and fail the test against 32.
bool Printable(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b >= 32 && b != 127;
}

bool SafeNameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_';
}

}  // namespace

std::string FormatResultsLine(const SessionRecord& r) {
  std::string line;
  for (const NumericField& f : kFields) {
    line += std::to_string(f.get(r));
    line += ' ';
  }
  std::string text = r.pupilName + "|" + r.appreciation;
  // A 20-byte name, the bar and a 60-byte appreciation make 81, so the appreciation loses its last
  // 4 bytes. The reader refuses a longer text.
  if (text.size() > kResultsTextLength) text.resize(kResultsTextLength);
  line += text;
  line += "\r\n";
  return line;
}

std::optional<SessionRecord> ParseResultsLine(std::string_view bytes) {
  // One line, ended by CR LF, LF or the end of the file; nothing after it.
  std::size_t end = bytes.find('\n');
  if (end != std::string_view::npos) {
    if (end + 1 != bytes.size()) return std::nullopt;
    bytes = bytes.substr(0, end);
    if (!bytes.empty() && bytes.back() == '\r') bytes.remove_suffix(1);
  }
  SessionRecord r;
  std::size_t at = 0;
  for (const NumericField& f : kFields) {
    while (at < bytes.size() && bytes[at] == ' ') ++at;
    std::size_t start = at;
    if (at < bytes.size() && bytes[at] == '-') ++at;
    while (at < bytes.size() && bytes[at] >= '0' && bytes[at] <= '9') ++at;
    long value = 0;
    const char* first = bytes.data() + start;
    const char* last = bytes.data() + at;
    auto [ptr, ec] = std::from_chars(first, last, value);
    // An empty field or a lone "-" fails in from_chars, an overflow sets ec, and 300 for the
    // rigour exceeds the uint8_t maximum of 255.
    if (ec != std::errc{} || ptr != last || value < f.min || value > f.max) return std::nullopt;
    // Each number is followed by a blank, the last one by exactly one before the text.
    if (at >= bytes.size() || bytes[at] != ' ') return std::nullopt;
    f.set(r, value);
  }
  // A file written by hand or by another tool may hold its text in UTF-8: the record holds code
  // page 850, as every text of the programs does.
  const std::string text = StoredTextAsCp850(bytes.substr(at + 1));
  // The length is checked after the conversion, since a letter that takes two bytes in UTF-8 takes
  // one in code page 850.
  if (text.size() > kResultsTextLength) return std::nullopt;
  for (char c : text)
    if (!Printable(c)) return std::nullopt;
  const std::size_t bar = text.find('|');
  if (bar == std::string::npos) return std::nullopt;
  r.pupilName = text.substr(0, bar);
  r.appreciation = text.substr(bar + 1);
  return r;
}

int WriteResultsFile(const std::string& folder, std::string_view name, const SessionRecord& r) {
  LocalFolderStore store(folder);
  return WriteResultsFile(store, name, r);
}

int WriteResultsFile(FileStore& store, std::string_view name, const SessionRecord& r) {
  return store.Replace(name, FormatResultsLine(r));
}

ResultsRead ReadResultsFile(const std::string& folder, std::string_view name) {
  LocalFolderStore store(folder);
  return ReadResultsFile(store, name);
}

ResultsRead ReadResultsFile(FileStore& store, std::string_view name) {
  ResultsRead read;
  FileResult file = store.Read(name);
  if (file.error != kDosOk) {
    read.error = file.error;
    return read;
  }
  std::optional<SessionRecord> record = ParseResultsLine(file.contents);
  if (!record) {
    read.error = kDosInvalidData;
    return read;
  }
  read.record = std::move(*record);
  return read;
}

std::string ResultsFileCandidate(std::string_view pupilName, int k) {
  std::string name(pupilName.substr(0, kResultsNamePrefix));
  for (char& c : name)
    if (!SafeNameCharacter(c)) c = '_';
  // k = 7 gives "07", so the name "AB/C" yields "AB_C07.NOT"; a short name is not padded.
  name += static_cast<char>('0' + k / 10 % 10);
  name += static_cast<char>('0' + k % 10);
  name += ".NOT";
  return name;
}

ResultsFileClaim MakeResultsFileName(const std::string& folder, std::string_view pupilName,
                                     std::string_view firstContents) {
  LocalFolderStore store(folder);
  return MakeResultsFileName(store, pupilName, firstContents);
}

ResultsFileClaim MakeResultsFileName(FileStore& store, std::string_view pupilName,
                                     std::string_view firstContents) {
  ResultsFileClaim claim;
  for (int k = 0; k < kResultsNameNumbers; ++k) {
    std::string candidate = ResultsFileCandidate(pupilName, k);
    // The creation is itself the test for a free name, so no gap opens between looking and
    // creating. Only kDosFileExists moves on to the next number; another error ends the search at
    // once.
    const int error = store.Create(candidate, firstContents);
    if (error == kDosOk) {
      claim.name = std::move(candidate);
      return claim;
    }
    if (error != kDosFileExists) {
      claim.error = error;
      return claim;
    }
  }
  claim.error = kDosFileExists;
  return claim;
}

}  // namespace zr
