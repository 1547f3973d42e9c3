#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/codec/Bytes.h"

namespace vt {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

enum class HttpMethod { Get, Post };

/// What to ask of a server.
struct HttpCall {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpHeaders headers;
    Bytes body;  ///< of a POST; it goes as "application/octet-stream" unless a header names another type
    std::chrono::milliseconds timeout = std::chrono::seconds(30);  ///< real time, for the whole exchange
};

enum class HttpResult {
    InProgress,
    Success,         ///< a status of 200 to 299
    ErrorStatus,     ///< any other status; the reply is there to be read
    InvalidCall,     ///< nothing was sent
    TransferFailed,  ///< no connection, a certificate that is not trusted, or a reply that broke off or is too large
    TimedOut,
    Cancelled,
};

std::string_view NameOf(HttpResult result);

/// How a call ended. Status, headers and body are empty unless a whole reply arrived.
struct HttpReply {
    HttpResult result = HttpResult::InProgress;
    std::string error;  ///< says why, when the call has ended in anything but success
    int status = 0;
    HttpHeaders headers;  ///< with names in lower case
    Bytes body;
};

}  // namespace vt
