#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/net/HttpMessages.h"

namespace vt {

/// A handle on an HTTP or HTTPS call that runs in the background. It belongs to the main thread, and becomes done only
/// there, at the start of a frame. Copies share the call, which goes on when the last of them is dropped.
///
///     const auto request = HttpRequest::Post(url, body, {{"ver", "1"}});
///     co_await request;
///     if (request.Succeeded()) { Read(request.Body()); }
///
/// Certificates are verified. Redirects are not followed, since the headers identify the player. A call whose address
/// or headers hold CR, LF or NUL is not sent, and fails.
class HttpRequest {
public:
    using Completion = std::function<void(const HttpRequest&)>;

    /// `onDone` runs on the main thread, never inside this call, and not at all if the request is cancelled.
    static HttpRequest Send(HttpCall call, Completion onDone = {});

    static HttpRequest Get(std::string url, HttpHeaders headers = {});
    static HttpRequest Post(std::string url, Bytes body, HttpHeaders headers = {});

    /// Ends the request at once, unless it is done already.
    void Cancel() const;

    bool IsDone() const { return Result() != HttpResult::InProgress; }
    bool Succeeded() const { return Result() == HttpResult::Success; }

    HttpResult Result() const { return Reply().result; }
    const std::string& Error() const { return Reply().error; }
    int Status() const { return Reply().status; }
    const Bytes& Body() const { return Reply().body; }
    std::string Text() const { return ToText(Body()); }
    std::optional<std::string> Header(std::string_view lowerCaseName) const;

    // From 0 to 1. A download stays at 0 while its size is unknown.
    float UploadProgress() const;
    float DownloadProgress() const;

private:
    struct State;

    explicit HttpRequest(std::shared_ptr<State> state) : state(std::move(state)) {}

    const HttpReply& Reply() const;
    void Finish(HttpReply reply) const;

    std::shared_ptr<State> state;
};

}  // namespace vt
