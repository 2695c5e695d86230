// The fetch behind the browser's WebDAV requests, and the copy of its answer into the program.
#include "platform/web/fetch_transport.h"

#include <emscripten.h>

#include <algorithm>
#include <string>

#include "platform/files.h"

namespace zr {

namespace {

// clang-format off
// The answer is kept in Module.zrAnswer until the program has copied it. The Authorization is
// added here, never seen by the program, and only for the class folder's own origin.
EM_ASYNC_JS(int, zr_fetch,
            (const char* method, const char* url, const char* headers, const char* body,
             int bodyLength, int timeoutMs),
            {
              var answer = {etag : "", lock : "", body : new Uint8Array(0)};
              Module.zrServerBusy = (Module.zrServerBusy || 0) + 1;
              Module.zrAnswer = answer;
              var timer = 0;
              try {
                var target = UTF8ToString(url);
                var init = {
                  method : UTF8ToString(method),
                  headers : {},
                  credentials : "omit",
                  cache : "no-store",
                  redirect : "error"
                };
                var lines = UTF8ToString(headers).split("\n");
                for (var i = 0; i + 1 < lines.length; i += 2) init.headers[lines[i]] = lines[i + 1];
                var dav = Module.zrDav;
                if (dav&& dav.user != undefined &&
                                        new URL(target).origin == new URL(dav.url).origin) {
                  var pair = unescape(encodeURIComponent(dav.user + ":" + dav.password));
                  init.headers["Authorization"] = "Basic " + btoa(pair);
                }
                if (bodyLength > 0 || init.method == "PUT")
                  init.body = HEAPU8.slice(body, body + bodyLength);
                var abort = new AbortController();
                init.signal = abort.signal;
                timer = setTimeout(
                    function() { abort.abort(); }, timeoutMs);
                var r = await fetch(target, init);
                answer.etag = r.headers.get("ETag") || "";
                answer.lock = r.headers.get("Lock-Token") || "";
                answer.body = new Uint8Array(await r.arrayBuffer());
                clearTimeout(timer);
                Module.zrServerBusy--;
                return r.status;
              } catch (e) {
                clearTimeout(timer);
                Module.zrServerBusy--;
                return 0;
              }
            });

// 0: the ETag, 1: the Lock-Token, 2: the body; its length in bytes.
EM_JS(int, zr_answer_length, (int part), {
  var a = Module.zrAnswer;
  if (!a) return 0;
  return part == 2 ? a.body.length : lengthBytesUTF8(part == 0 ? a.etag : a.lock);
});

EM_JS(void, zr_answer_copy, (int part, char* out, int size), {
  var a = Module.zrAnswer;
  if (part == 2)
    HEAPU8.set(a.body.subarray(0, size), out);
  else
    stringToUTF8(part == 0 ? a.etag : a.lock, out, size + 1);
});

EM_JS(void, zr_answer_drop, (), { Module.zrAnswer = null; });

// Module.zrServerBusy counts the requests under way and the pauses between them: a script that
// drives the page waits for none before it moves the page's clock on.
EM_JS(void, zr_server_busy, (int change), {
  Module.zrServerBusy = (Module.zrServerBusy || 0) + change;
});

// clang-format on

std::string AnswerPart(int part, std::size_t limit) {
  const std::size_t length = static_cast<std::size_t>(zr_answer_length(part));
  std::string out(std::min(length, limit) + (part == 2 ? 0 : 1), '\0');
  if (!out.empty()) zr_answer_copy(part, out.data(), static_cast<int>(std::min(length, limit)));
  if (part != 2) out.resize(std::min(length, limit));
  return out;
}

}  // namespace

HttpResponse FetchTransport::Send(const HttpRequest& request) {
  std::string headers;
  for (const auto& [name, value] : request.headers) headers += name + '\n' + value + '\n';
  HttpResponse r;
  r.status = zr_fetch(request.method.c_str(), request.url.c_str(), headers.c_str(),
                      request.body.data(), static_cast<int>(request.body.size()), timeoutMs_);
  r.etag = AnswerPart(0, 1024);
  r.lockToken = AnswerPart(1, 1024);
  r.body = AnswerPart(2, kDataFileLimit);
  zr_answer_drop();
  return r;
}

void FetchTransport::Pause(std::chrono::milliseconds span) {
  zr_server_busy(1);
  emscripten_sleep(static_cast<unsigned>(span.count()));
  zr_server_busy(-1);
}

}  // namespace zr
