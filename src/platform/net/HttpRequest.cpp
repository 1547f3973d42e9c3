/*
 * Ties a main-thread handle to a transfer on the worker's thread. Send gives the transfer the
 * shared `progress` and a callback into Finish, which stores the reply and runs `onDone`. The
 * threads share just the atomics in `progress`; the reply and the callback stay with the main
 * thread.
 */
#include "platform/net/HttpRequest.h"

#include <algorithm>

#include "platform/net/HttpWorker.h"

namespace vt {

struct HttpRequest::State {
    std::shared_ptr<HttpProgress> progress = std::make_shared<HttpProgress>();
    Completion onDone;
    HttpReply reply;
};

HttpRequest HttpRequest::Send(HttpCall call, Completion onDone) {
    const HttpRequest request(std::make_shared<State>());
    request.state->onDone = std::move(onDone);

    // The captured copy shares State, so the call can end properly after the caller has dropped
    // its own handle.
    const auto finish = [request](HttpReply reply) { request.Finish(std::move(reply)); };
    HttpWorker::Instance().Start(std::make_unique<HttpTransfer>(std::move(call), request.state->progress, finish));
    return request;
}

HttpRequest HttpRequest::Get(std::string url, HttpHeaders headers) {
    return Send({.url = std::move(url), .headers = std::move(headers)});
}

HttpRequest HttpRequest::Post(std::string url, Bytes body, HttpHeaders headers) {
    return Send(
        {.method = HttpMethod::Post, .url = std::move(url), .headers = std::move(headers), .body = std::move(body)});
}

void HttpRequest::Cancel() const {
    if (IsDone()) {
        return;
    }

    // A reply that is no longer InProgress makes IsDone true, so Finish ignores whatever the
    // transfer still delivers.
    state->reply = {.result = HttpResult::Cancelled, .error = "The request was cancelled"};
    state->progress->abandoned = true;
    HttpWorker::Instance().WakeUp();
    // Frees what the callback captured, which may include a handle on this very State.
    state->onDone = nullptr;
}

std::optional<std::string> HttpRequest::Header(std::string_view lowerCaseName) const {
    const HttpHeaders& headers = Reply().headers;
    const auto header = std::ranges::find(headers, lowerCaseName, &HttpHeaders::value_type::first);
    return header == headers.end() ? std::nullopt : std::optional(header->second);
}

float HttpRequest::UploadProgress() const {
    // A finished call counts as complete even if curl never knew a size and left the share at 0.
    return Succeeded() ? 1 : state->progress->uploaded.load();
}

float HttpRequest::DownloadProgress() const {
    return Succeeded() ? 1 : state->progress->downloaded.load();
}

const HttpReply& HttpRequest::Reply() const {
    return state->reply;
}

void HttpRequest::Finish(HttpReply reply) const {
    // The reply was on its way to the main thread when the request was cancelled.
    if (IsDone()) {
        return;
    }

    state->reply = std::move(reply);
    // Taking the callback out of State first breaks the ownership cycle of a callback that
    // captured its own request.
    if (const Completion onDone = std::exchange(state->onDone, nullptr)) {
        onDone(*this);
    }
}

}  // namespace vt
