// libcurl opened at its first use: the functions of it that the WebDAV transport calls, each
// forwarded to the library once it is loaded. A program that never reaches a server never loads
// it, nor the thirty libraries it brings, before its first frame or at all.
#include <curl/curl.h>
#include <dlfcn.h>

#include <cstdarg>

namespace {

struct Curl {
  CURLcode (*globalInit)(long) = nullptr;
  CURL* (*easyInit)() = nullptr;
  CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
  CURLcode (*easyPerform)(CURL*) = nullptr;
  CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
  void (*easyCleanup)(CURL*) = nullptr;
  curl_slist* (*slistAppend)(curl_slist*, const char*) = nullptr;
  void (*slistFreeAll)(curl_slist*) = nullptr;
  bool loaded = false;  // every function found
};

template <typename Fn>
bool Find(void* library, const char* name, Fn& fn) {
  fn = reinterpret_cast<Fn>(dlsym(library, name));
  return fn != nullptr;
}

// Loaded once, by whichever thread asks first. Without the library every call fails as a server
// that does not answer.
const Curl& Library() {
  static const Curl curl = [] {
    Curl c;
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return c;
    c.loaded = Find(library, "curl_global_init", c.globalInit) &&
               Find(library, "curl_easy_init", c.easyInit) &&
               Find(library, "curl_easy_setopt", c.easySetopt) &&
               Find(library, "curl_easy_perform", c.easyPerform) &&
               Find(library, "curl_easy_getinfo", c.easyGetinfo) &&
               Find(library, "curl_easy_cleanup", c.easyCleanup) &&
               Find(library, "curl_slist_append", c.slistAppend) &&
               Find(library, "curl_slist_free_all", c.slistFreeAll);
    return c;
  }();
  return curl;
}

}  // namespace

// The names in parentheses: curl.h makes some of them macros that check their arguments.
extern "C" {

CURLcode(curl_global_init)(long flags) {
  return Library().loaded ? Library().globalInit(flags) : CURLE_FAILED_INIT;
}

CURL*(curl_easy_init)(void) {
  return Library().loaded ? Library().easyInit() : nullptr;
}

// The option's number says the type of its value (curl.h's CURLOPTTYPE_ ranges).
CURLcode(curl_easy_setopt)(CURL* curl, CURLoption option, ...) {
  if (!Library().loaded) return CURLE_FAILED_INIT;
  va_list args;
  va_start(args, option);
  CURLcode result;
  if (option < CURLOPTTYPE_OBJECTPOINT) {
    result = Library().easySetopt(curl, option, va_arg(args, long));
  } else if (option < CURLOPTTYPE_FUNCTIONPOINT) {
    result = Library().easySetopt(curl, option, va_arg(args, void*));
  } else if (option < CURLOPTTYPE_OFF_T) {
    using Callback = void (*)();
    result = Library().easySetopt(curl, option, va_arg(args, Callback));
  } else if (option < CURLOPTTYPE_BLOB) {
    result = Library().easySetopt(curl, option, va_arg(args, curl_off_t));
  } else {
    result = Library().easySetopt(curl, option, va_arg(args, void*));
  }
  va_end(args);
  return result;
}

CURLcode(curl_easy_perform)(CURL* curl) {
  return Library().loaded ? Library().easyPerform(curl) : CURLE_FAILED_INIT;
}

// Every piece of information is written through a pointer.
CURLcode(curl_easy_getinfo)(CURL* curl, CURLINFO info, ...) {
  if (!Library().loaded) return CURLE_FAILED_INIT;
  va_list args;
  va_start(args, info);
  void* out = va_arg(args, void*);
  va_end(args);
  return Library().easyGetinfo(curl, info, out);
}

void(curl_easy_cleanup)(CURL* curl) {
  if (Library().loaded) Library().easyCleanup(curl);
}

curl_slist*(curl_slist_append)(curl_slist* list, const char* text) {
  return Library().loaded ? Library().slistAppend(list, text) : nullptr;
}

void(curl_slist_free_all)(curl_slist* list) {
  if (Library().loaded) Library().slistFreeAll(list);
}

}  // extern "C"
