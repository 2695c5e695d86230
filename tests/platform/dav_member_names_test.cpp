// The names a PROPFIND answer gives for a collection: its members only, decoded, whatever the
// server's namespace prefixes, and nothing from an answer that is not one.
#include <gtest/gtest.h>

#include "platform/dav_store.h"

namespace zr {
namespace {

TEST(DavMemberNames, TakesTheMembersOfTheCollectionOnly) {
  const std::string answer =
      "<?xml version=\"1.0\"?><D:multistatus xmlns:D=\"DAV:\">"
      "<D:response><D:href>/share/classe-3B/</D:href></D:response>"
      "<D:response><D:href>/share/classe-3B/DURAND00.NOT</D:href></D:response>"
      "<d:response><d:href>https://host:8443/share/classe-3B/L%C3%A9a01.NOT</d:href></d:response>"
      "<response xmlns=\"DAV:\"><href>/share/classe-3B/sub/</href></response>"
      "<D:response><D:href>/share/classe-3B/sub/INNER00.NOT</D:href></D:response>"
      "<D:response><D:href>/share/other/ELSE00.NOT</D:href></D:response>"
      "<D:response><D:href>/share/classe-3B/..</D:href></D:response>"
      "<D:response><D:href>/share/classe-3B/a%2Fb.NOT</D:href></D:response>"
      "</D:multistatus>";
  EXPECT_EQ(DavMemberNames(answer, "https://host:8443/share/classe-3B/"),
            (std::vector<std::string>{"DURAND00.NOT",
                                      "L\xC3\xA9"
                                      "a01.NOT"}));
}

TEST(DavMemberNames, BrokenAnswersGiveNothing) {
  for (const char* answer : {"", "<", "<D:href>", "<D:href>/c/A.NOT", "</D:href>/c/A.NOT<",
                             "<html>404</html>", "<D:href/>/c/A.NOT</D:href>"}) {
    EXPECT_TRUE(DavMemberNames(answer, "/c/").empty()) << answer;
  }
}

}  // namespace
}  // namespace zr
