/*
 * Runs transfers on one thread around a curl multi handle. Start queues a transfer under the mutex
 * and wakes the thread; Run then moves it into `running`, lets curl work, and ends what is
 * finished or abandoned. `running` belongs to that thread until the destructor has joined it.
 */
#include "platform/net/HttpWorker.h"

#include <utility>

#include <curl/curl.h>

namespace vt {
namespace {

/// curl cuts the sleep short whenever a transfer needs it.
constexpr int kLongestSleepMilliseconds = 60'000;

}  // namespace

HttpWorker& HttpWorker::Instance() {
    static HttpWorker worker;
    return worker;
}

HttpWorker::HttpWorker() {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK || !(multi = curl_multi_init())) {
        throw std::runtime_error("The HTTP library cannot start");
    }
    // Comes last, since Run uses `multi` straight away.
    thread = std::thread(&HttpWorker::Run, this);
}

HttpWorker::~HttpWorker() {
    // Set before the wake-up, so that the woken loop sees it and join can return.
    stopping = true;
    WakeUp();
    thread.join();

    for (const auto& [handle, transfer] : running) {
        curl_multi_remove_handle(multi, handle);
    }
    // Destroying the transfers cleans up their easy handles, which must have left the multi handle
    // first and must go before curl's global clean-up.
    running.clear();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

void HttpWorker::Start(std::unique_ptr<HttpTransfer> transfer) {
    const std::scoped_lock lock(mutex);
    queued.push_back(std::move(transfer));
    WakeUp();
}

void HttpWorker::WakeUp() {
    curl_multi_wakeup(multi);
}

void HttpWorker::Run() {
    while (!stopping) {
        BeginQueued();
        // Follows BeginQueued, so a call cancelled while it was queued ends before
        // curl_multi_perform can start it.
        EndAbandoned();

        int stillRunning = 0;
        curl_multi_perform(multi, &stillRunning);
        EndFinished();

        // curl remembers a wake-up sent while nothing was polling, so work queued since
        // BeginQueued ends this sleep at once.
        curl_multi_poll(multi, nullptr, 0, kLongestSleepMilliseconds, nullptr);
    }
}

void HttpWorker::BeginQueued() {
    std::unique_lock lock(mutex);
    // Taking the whole queue lets Prepare run unlocked, without holding up a main thread that
    // calls Start.
    auto transfers = std::exchange(queued, {});
    lock.unlock();

    for (auto& transfer : transfers) {
        if (void* handle = transfer->Prepare()) {
            // Stored before curl gets the handle, because End looks the transfer up here if adding
            // fails.
            running.emplace(handle, std::move(transfer));
            if (curl_multi_add_handle(multi, handle) != CURLM_OK) {
                End(handle, CURLE_FAILED_INIT);
            }
        }
    }
}

void HttpWorker::EndFinished() {
    int remaining = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi, &remaining)) {
        End(message->easy_handle, message->data.result);
    }
}

void HttpWorker::EndAbandoned() {
    for (auto next = running.begin(); next != running.end();) {
        // Steps on before End removes the entry, which would invalidate an iterator still pointing
        // to it.
        const auto& [handle, transfer] = *next++;
        if (transfer->IsAbandoned()) {
            End(handle, CURLE_ABORTED_BY_CALLBACK);
        }
    }
}

void HttpWorker::End(void* handle, int curlCode) {
    curl_multi_remove_handle(multi, handle);
    // The extracted node owns the transfer until this statement ends, so Finish can still read the
    // handle before it is cleaned up.
    running.extract(handle).mapped()->Finish(curlCode);
}

}  // namespace vt
