#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "platform/core/async/MainThread.h"
#include "platform/net/HttpMessages.h"
#include "platform/net/Traffic.h"

struct curl_slist;

namespace vt {

/// The little that both threads see of a running call.
struct HttpProgress {
    std::atomic<float> uploaded = 0;
    std::atomic<float> downloaded = 0;
    std::atomic<bool> abandoned = false;
};

/// One call as curl sees it. Once made, it belongs to the HttpWorker's thread.
class HttpTransfer {
public:
    /// Called on the main thread.
    using Delivery = std::function<void(HttpReply)>;

    HttpTransfer(HttpCall call, std::shared_ptr<HttpProgress> progress, Delivery deliver);

    /// Returns the curl handle that will make the call. A call that cannot be made is failed, and gives none.
    void* Prepare();

    /// Delivers what came of the call, which curl ended with `curlCode`.
    void Finish(int curlCode);

    bool IsAbandoned() const { return progress->abandoned; }

private:
    void SetTarget();
    void SetHeaders();
    void SetBody();
    void SetCallbacks();

    HttpReply ReceivedReply();
    void Deliver(HttpReply reply);

    Traffic::Pending pending;
    MainThread::Run run = MainThread::CurrentRun();  ///< the reply goes to the game that asked, or nowhere
    HttpCall call;
    std::shared_ptr<HttpProgress> progress;
    Delivery deliver;
    Bytes received;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headerLines;
    std::unique_ptr<void, void (*)(void*)> handle;
};

}  // namespace vt
