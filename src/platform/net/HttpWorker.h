#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/net/HttpTransfer.h"

namespace vt {

/// The one thread that runs every HTTP transfer, side by side. Even curl's non-blocking calls can take several frames'
/// time, so none of them is made on the main thread.
class HttpWorker {
public:
    /// Starts the thread at its first use.
    static HttpWorker& Instance();

    ~HttpWorker();

    void Start(std::unique_ptr<HttpTransfer> transfer);

    /// Makes the thread look for abandoned transfers.
    void WakeUp();

private:
    HttpWorker();

    void Run();
    void BeginQueued();
    void EndFinished();
    void EndAbandoned();
    void End(void* handle, int curlCode);

    void* multi;
    std::map<void*, std::unique_ptr<HttpTransfer>> running;  ///< by curl handle

    std::mutex mutex;
    std::vector<std::unique_ptr<HttpTransfer>> queued;

    std::atomic<bool> stopping = false;
    std::thread thread;
};

}  // namespace vt
