// libcurl opened at its first use: each kind of option value (a number, a text, a function, a
// large number) and each piece of information reaches the library as the caller gave it, checked
// on a transfer of a local file.
#include <gtest/gtest.h>

#ifdef ZR_HAVE_CURL
#include <curl/curl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace zr {
namespace {

size_t Collect(char* data, size_t size, size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

TEST(CurlLibrary, OptionsAndInformationReachTheLibraryAsGiven) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("zr_curl_" + std::to_string(getpid()) + ".txt");
  std::string contents;
  for (int i = 0; i < 100; ++i) contents += "0123456789";
  std::ofstream(file, std::ios::binary) << contents;
  ASSERT_EQ(curl_global_init(CURL_GLOBAL_DEFAULT), CURLE_OK);
  const std::string url = "file://" + file.string();

  struct Case {
    const char* what;
    CURLoption option;  // 0: none
    long number;        // for a number option
    curl_off_t large;   // for a large one
    const char* text;   // for a text one
    CURLcode result;
    std::string body;
  };
  const Case cases[] = {
      {"the whole file", CURLOPT_URL, 0, 0, nullptr, CURLE_OK, contents},
      {"no body asked for", CURLOPT_NOBODY, 1, 0, nullptr, CURLE_OK, ""},
      {"a number: where to start", CURLOPT_RESUME_FROM, 990, 0, nullptr, CURLE_OK, "0123456789"},
      {"a large number: the same", CURLOPT_RESUME_FROM_LARGE, 0, 995, nullptr, CURLE_OK, "56789"},
      {"a text: a range", CURLOPT_RANGE, 0, 0, "5-14", CURLE_OK, "5678901234"},
  };
  for (const Case& c : cases) {
    CURL* curl = curl_easy_init();
    ASSERT_NE(curl, nullptr);
    std::string body;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    if (c.option == CURLOPT_NOBODY || c.option == CURLOPT_RESUME_FROM)
      curl_easy_setopt(curl, c.option, c.number);
    else if (c.option == CURLOPT_RESUME_FROM_LARGE)
      curl_easy_setopt(curl, c.option, c.large);
    else if (c.option == CURLOPT_RANGE)
      curl_easy_setopt(curl, c.option, c.text);
    EXPECT_EQ(curl_easy_perform(curl), c.result) << c.what;
    EXPECT_EQ(body, c.body) << c.what;
    curl_off_t received = -1;
    EXPECT_EQ(curl_easy_getinfo(curl, CURLINFO_SIZE_DOWNLOAD_T, &received), CURLE_OK);
    EXPECT_EQ(received, static_cast<curl_off_t>(c.body.size())) << c.what;
    curl_easy_cleanup(curl);
  }
  // A list of headers is built and given back.
  curl_slist* headers = curl_slist_append(nullptr, "A: 1");
  headers = curl_slist_append(headers, "B: 2");
  ASSERT_NE(headers, nullptr);
  ASSERT_NE(headers->next, nullptr);
  EXPECT_STREQ(headers->next->data, "B: 2");
  curl_slist_free_all(headers);
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace zr
#endif
