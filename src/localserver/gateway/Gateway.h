#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "localserver/HttpListener.h"
#include "platform/storage/Database.h"

namespace vt {

/// Stands in for every host of the service gateway, and for the staff's chat:
///
///     /                          stores and serves profiles
///     /report                    takes reports, and lists the players who have had three
///     /community                 community.json of the documents
///     /default/cnremoteconfig    remote-settings.json of the documents
///     /velotrax-wechat           turns a WeChat code into a login id
///     /alipay/, /wechatpayment   sign orders
///     /staff/CHANNEL             keeps what is posted
///
/// It shares no code with the client's side of these calls. Any thread may use it.
class Gateway {
public:
    static constexpr uint16_t kStandardPort = 9341;

    struct Options {
        std::filesystem::path database;
        std::filesystem::path documents;  ///< read at every request, so they can be edited while it runs
        std::string key;
        uint16_t port = 0;
    };

    explicit Gateway(const Options& options);

    std::string Address() const { return listener.Address(); }
    uint16_t Port() const { return listener.Port(); }
    /// What has been posted to a channel of the staff's chat, oldest first.
    std::vector<std::string> StaffMessages(const std::string& channel);

    // Trouble on request.
    std::atomic<bool> isRefusing = false;
    std::atomic<std::chrono::milliseconds> delay{};

private:
    using Request = HttpListener::Request;
    using Reply = HttpListener::Reply;

    Reply Answer(const Request& request);

    Reply Profile(const Request& request);
    Reply Report(const Request& request);
    Reply ListReports();
    Reply ResolveReport(const Request& request);
    Reply Document(std::string_view name) const;
    Reply WechatLogin(const Request& request) const;
    Reply SignAlipayOrder(const Request& request) const;
    Reply SignWeixinOrder(const Request& request);
    Reply PostToStaff(const Request& request);

    std::string Sign(std::string_view text, std::string_view suffix = "") const;
    bool IsVerified(const Request& request, std::string_view subject, std::string_view counter = "") const;

    const std::filesystem::path documents;
    const std::string key;
    Database database;
    HttpListener listener;  ///< last, so that it stops first
};

}  // namespace vt
