// Fuzz target for the exercise journal's reader: every line it keeps is within its ranges, and
// written back in the journal's format it is read again to the same line.
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "scoring/exercise_journal.h"

using namespace zr;

namespace {

// The round trip rests on these words being the ones ParseJournal reads: an entry written with a
// word it drops would fail the count check in the fuzz entry point.
const char* VerdictWord(JournalVerdict v) {
  switch (v) {
    case JournalVerdict::FirstTry:
      return "premier";
    case JournalVerdict::SecondTry:
      return "second";
    case JournalVerdict::Failed:
      return "echec";
    case JournalVerdict::Left:
      return "abandon";
  }
  return "";
}

// Joins the seven fields with semicolons, for example "A;3;2;4;second;95;0". The exercise name
// goes in unescaped, so the format holds only for names without a separator or line end.
std::string Line(const JournalEntry& j) {
  return j.exercise + ";" + std::to_string(j.orientation) + ";" + std::to_string(j.arrangement) +
         ";" + std::to_string(j.level) + ";" + VerdictWord(j.verdict) + ";" +
         std::to_string(j.seconds) + ";" + (j.perspective ? "1" : "0") + "\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<JournalEntry> lines = ParseJournal(bytes);
  // Line() writes entries only, so the heading is put in once here; it must not come back as an
  // entry, or the counts would differ.
  std::string again = "# journal 1\n";
  for (const JournalEntry& j : lines) {
    fuzz::Require(j.level >= 1 && j.level <= 7, "level within 1..7");
    fuzz::Require(j.seconds >= 0 && j.orientation >= 0 && j.arrangement >= 0, "no negative field");
    fuzz::Require(!j.exercise.empty(), "an exercise named");
    again += Line(j);
  }
  const std::vector<JournalEntry> reread = ParseJournal(again);
  // Has to come before the loop, which indexes reread by the positions of lines; Require aborts on
  // a mismatch.
  fuzz::Require(reread.size() == lines.size(), "every line written is read");
  for (std::size_t i = 0; i < lines.size(); ++i)
    fuzz::Require(Line(reread[i]) == Line(lines[i]), "read and written alike");
  return 0;
}
