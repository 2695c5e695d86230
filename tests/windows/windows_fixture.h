// Helpers of the Windows tests: a fresh folder under the temporary folder (its name may hold any
// letters), removed when the test ends.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/wide_names.h"

namespace zr::test {

class WindowsFolder {
 public:
  // `leaf` is UTF-8: the folder is made through the UTF-16 calls.
  explicit WindowsFolder(const std::string& leaf) {
    wchar_t temp[MAX_PATH + 1];
    const DWORD n = GetTempPathW(MAX_PATH + 1, temp);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = Utf8Name(std::wstring_view(temp, n)) + "zr-" + std::to_string(GetCurrentProcessId()) +
            "-" + (info ? info->name() : "x");
    CreateDirectoryW(WideName(path_).c_str(), nullptr);
    path_ += "/" + leaf;
    CreateDirectoryW(WideName(path_).c_str(), nullptr);
  }
  ~WindowsFolder() {
    // Two levels at most: the files, then the folders.
    const std::wstring parent = WideName(path_.substr(0, path_.rfind('/')));
    RemoveUnder(parent);
    RemoveDirectoryW(parent.c_str());
  }
  WindowsFolder(const WindowsFolder&) = delete;
  WindowsFolder& operator=(const WindowsFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  static void RemoveUnder(const std::wstring& folder) {
    WIN32_FIND_DATAW data{};
    HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return;
    do {
      const std::wstring name = data.cFileName;
      if (name == L"." || name == L"..") continue;
      const std::wstring path = folder + L"\\" + name;
      if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveUnder(path);
        RemoveDirectoryW(path.c_str());
      } else {
        DeleteFileW(path.c_str());
      }
    } while (FindNextFileW(find, &data));
    FindClose(find);
  }
  std::string path_;
};

// The names in a folder as the system stores them, in UTF-16.
inline std::vector<std::wstring> StoredNames(const std::string& folder) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW data{};
  HANDLE find = FindFirstFileW((WideName(folder) + L"\\*").c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) return names;
  do {
    const std::wstring name = data.cFileName;
    if (name != L"." && name != L"..") names.push_back(name);
  } while (FindNextFileW(find, &data));
  FindClose(find);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace zr::test
