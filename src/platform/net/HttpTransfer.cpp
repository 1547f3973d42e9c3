/*
 * Carries one HttpCall through a curl easy handle. Prepare checks the call and sets the handle's
 * options; while curl runs it, Collect gathers the body and NoteProgress publishes the shares;
 * Finish turns curl's code into a reply. Both the refusals in Prepare and the results in Finish
 * leave through Deliver, which posts them to the main thread.
 */
#include "platform/net/HttpTransfer.h"

#include <algorithm>
#include <cctype>

#include <curl/curl.h>
#include <fmt/format.h>

#include "platform/core/async/MainThread.h"
#include "platform/core/text/Strings.h"
#include "platform/net/Endpoint.h"

namespace vt {
namespace {

using namespace std::string_view_literals;

// 32 MiB, or 33,554,432 bytes.
constexpr size_t kMaxReplyBytes = 32 << 20;
constexpr int kSuccessStatusClass = 2;

bool BreaksItsLine(std::string_view text) {
    // The sv suffix keeps the NUL in the set; a plain literal would end at it and search for CR
    // and LF alone.
    return text.find_first_of("\r\n\0"sv) != std::string_view::npos;
}

bool IsHeaderName(std::string_view name) {
    // The parameter is unsigned because std::isalnum is undefined for negative values, which a
    // plain char above 127 can have.
    const auto isAllowed = [](unsigned char letter) { return std::isalnum(letter) || letter == '-' || letter == '_'; };
    return !name.empty() && std::ranges::all_of(name, isAllowed);
}

/// Header values often come from other players, who could otherwise add headers, or a request, of their own.
bool IsSafeToSend(const HttpCall& call) {
    const auto isSafe = [](const auto& header) { return IsHeaderName(header.first) && !BreaksItsLine(header.second); };
    return !BreaksItsLine(call.url) && std::ranges::all_of(call.headers, isSafe);
}

std::string HeaderLine(const std::string& name, const std::string& value) {
    // To curl, "name:" means "leave this header out" and "name;" means "send it empty".
    const bool isBlank = value.find_first_not_of(" \t") == std::string::npos;
    // An empty "X-Tag" becomes "X-Tag;", while "X-Tag" with "7" becomes "X-Tag: 7".
    return isBlank ? name + ";" : fmt::format("{}: {}", name, value);
}

bool IsOnThisMachine(const std::string& url) {
    // The host comes from curl's own URL parser, so that this test and the transfer agree on where
    // the host begins and ends.
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parts(curl_url(), curl_url_cleanup);
    char* found = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parts.get(), CURLUPART_HOST, &found, 0) != CURLUE_OK) {
        return false;
    }

    // curl allocated the text, so it is copied before curl_free releases it.
    const std::string host = found;
    curl_free(found);
    const auto dotted = Endpoint::Parse(host, 0);
    return dotted ? dotted->IsLoopback() : host == "localhost";
}

// curl's write callback. Its second argument is an item size that is always 1, so `size` alone is
// the number of bytes.
size_t Collect(const char* data, size_t, size_t size, Bytes* received) {
    // `received` never exceeds the limit, so the subtraction cannot wrap, as adding `size` to it
    // might. The error returned here ends the transfer with CURLE_WRITE_ERROR, which FailureOf
    // reports as a reply that is too large.
    if (size > kMaxReplyBytes - received->size()) {
        return CURL_WRITEFUNC_ERROR;
    }
    received->insert(received->end(), data, data + size);
    return size;
}

int NoteProgress(HttpProgress* progress, curl_off_t downloadSize, curl_off_t downloaded, curl_off_t uploadSize,
                 curl_off_t uploaded) {
    // curl gives a size of 0 while it does not know it, so the share stays 0 instead of dividing
    // by zero.
    const auto share = [](curl_off_t part, curl_off_t whole) { return whole > 0 ? float(part) / float(whole) : 0; };
    progress->downloaded = share(downloaded, downloadSize);
    progress->uploaded = share(uploaded, uploadSize);
    // Any other value than 0 could make curl abort the transfer.
    return 0;
}

HttpReply FailureOf(CURLcode code) {
    switch (code) {
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
            return {HttpResult::InvalidCall, curl_easy_strerror(code)};
        case CURLE_OPERATION_TIMEDOUT:
            return {HttpResult::TimedOut, curl_easy_strerror(code)};
        case CURLE_WRITE_ERROR:
            return {HttpResult::TransferFailed, "The reply is too large"};
        default:
            return {HttpResult::TransferFailed, curl_easy_strerror(code)};
    }
}

}  // namespace

// Members are destroyed in reverse order of declaration, so `handle` is cleaned up before the
// header lines, buffer, progress and call that it points into. `pending` goes last, which keeps
// Traffic unsettled until the reply has been posted.
HttpTransfer::HttpTransfer(HttpCall call, std::shared_ptr<HttpProgress> progress, Delivery deliver)
    : call(std::move(call)),
      progress(std::move(progress)),
      deliver(std::move(deliver)),
      headerLines(nullptr, curl_slist_free_all),
      handle(nullptr, curl_easy_cleanup) {}

void* HttpTransfer::Prepare() {
    if (!IsSafeToSend(call)) {
        Deliver({HttpResult::InvalidCall, "The address or a header holds a character that cannot be sent"});
        return nullptr;
    }

    handle.reset(curl_easy_init());
    if (!handle) {
        // Finish reads the handle just for CURLE_OK, so it can report this failure without one.
        Finish(CURLE_FAILED_INIT);
        return nullptr;
    }

    SetTarget();
    SetHeaders();
    SetBody();
    SetCallbacks();
    return handle.get();
}

void HttpTransfer::Finish(int curlCode) {
    Deliver(curlCode == CURLE_OK ? ReceivedReply() : FailureOf(static_cast<CURLcode>(curlCode)));
}

void HttpTransfer::SetTarget() {
    curl_easy_setopt(handle.get(), CURLOPT_URL, call.url.c_str());
    // Without this limit curl would also accept other schemes that it was built with, such as file
    // or ftp.
    curl_easy_setopt(handle.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(call.timeout.count()));
    // Keeps curl from using signals for its timeouts, which does not work well in a program with
    // several threads.
    curl_easy_setopt(handle.get(), CURLOPT_NOSIGNAL, 1L);

    // A proxy named in the environment could not reach the local server.
    if (IsOnThisMachine(call.url)) {
        curl_easy_setopt(handle.get(), CURLOPT_PROXY, "");
    }
}

void HttpTransfer::SetHeaders() {
    const auto add = [this](const std::string& line) {
        // Appending returns the head of the list, so ownership is let go and taken back around the
        // call. curl does not copy the list, which is why it is kept as a member.
        headerLines.reset(curl_slist_append(headerLines.release(), line.c_str()));
    };

    bool namesItsType = false;
    for (const auto& [name, value] : call.headers) {
        add(HeaderLine(name, value));
        namesItsType |= ToLower(name) == "content-type";
    }
    // curl would otherwise label a POST body as "application/x-www-form-urlencoded".
    if (call.method == HttpMethod::Post && !namesItsType) {
        add("Content-Type: application/octet-stream");
    }
    curl_easy_setopt(handle.get(), CURLOPT_HTTPHEADER, headerLines.get());
}

void HttpTransfer::SetBody() {
    if (call.method == HttpMethod::Post) {
        // Given a null pointer, curl would read the body from standard input.
        curl_easy_setopt(handle.get(), CURLOPT_POSTFIELDS, call.body.empty() ? "" : AsText(call.body).data());
        // curl reads the body straight from `call.body`, which must stay unchanged until the
        // transfer ends. The explicit size lets it hold NUL bytes, where curl would otherwise
        // measure with strlen.
        curl_easy_setopt(handle.get(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(call.body.size()));
    }
}

void HttpTransfer::SetCallbacks() {
    curl_easy_setopt(handle.get(), CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(handle.get(), CURLOPT_WRITEDATA, &received);
    curl_easy_setopt(handle.get(), CURLOPT_XFERINFOFUNCTION, NoteProgress);
    curl_easy_setopt(handle.get(), CURLOPT_XFERINFODATA, progress.get());
    // curl leaves the progress callback uncalled unless this is switched off.
    curl_easy_setopt(handle.get(), CURLOPT_NOPROGRESS, 0L);
}

HttpReply HttpTransfer::ReceivedReply() {
    long status = 0;
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);

    HttpReply reply{.result = HttpResult::Success, .status = static_cast<int>(status), .body = std::move(received)};
    // Integer division leaves the class: 204 gives 2 and succeeds, 304 gives 3 and does not.
    if (status / 100 != kSuccessStatusClass) {
        reply.result = HttpResult::ErrorStatus;
        reply.error = fmt::format("HTTP status {}", status);
    }

    constexpr int kLatestRequest = -1;
    curl_header* header = nullptr;
    while ((header = curl_easy_nextheader(handle.get(), CURLH_HEADER, kLatestRequest, header))) {
        // The headers belong to the handle, so they are copied. Lower-case names are what
        // HttpRequest::Header compares with.
        reply.headers.emplace_back(ToLower(header->name), header->value);
    }
    return reply;
}

void HttpTransfer::Deliver(HttpReply reply) {
    // Moving `deliver` out means that a transfer can deliver once. The lambda is mutable so that
    // the reply can be moved on as well.
    MainThread::Post(run,
                     [deliver = std::move(deliver), reply = std::move(reply)]() mutable { deliver(std::move(reply)); });
}

}  // namespace vt
