/*
 * Plays logins, the compliance check and payments through CloudKit while a simulated phone shows
 * the dialogs and a simulated gateway can refuse. A test hands CloudKit a callback from Record,
 * picks a button with Answer, and reads with TakeOutcomes what the callback was told. The login id
 * and the compliance flags are static in CloudKit, so they outlast a single call, and tests set or
 * clear the id on purpose.
 */
#include <gmock/gmock.h>

#include "tests/support/CloudTest.h"

namespace vt {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class Logins : public CloudTest {
protected:
    // The completion would outlive the outcomes that it writes to.
    ~Logins() override { CloudKit::ComplianceDoneAction = nullptr; }

    CloudKit::DoneAction Record() {
        return [this](bool success) { outcomes.push_back(success); };
    }

    // Empties the list too, so a check covers only what came since the last one, and a repeated
    // report shows as an extra element.
    std::vector<bool> TakeOutcomes() { return std::exchange(outcomes, {}); }

    void PassComplianceAs(std::string_view who) {
        CloudKit::CN_LOGINID = "ann.apple";
        cloud->OnAntiAddictionAsync(nullptr, false);
        Answer(who);
    }

private:
    std::vector<bool> outcomes;
};

TEST_F(Logins, EachServiceGivesItsOwnKindOfId) {
    EXPECT_EQ(CloudKit::MakeTTUserID({.openId = "a.b", .unionId = "c"}), "a.b.c.tt");

    cloud->OnLoginTapTap(Record());
    Answer("Authorise");
    EXPECT_EQ(ResultOf<std::string>(CloudKit::GetTapTapUserID()), CloudKit::CN_LOGINID);

    cloud->OnLoginWechat(Record());
    Answer("Authorise");
    EXPECT_THAT(CloudKit::CN_LOGINID, EndsWith(".wx"));

    Device::Current().platform = Device::Platform::IOS;
    cloud->InitTapTap();
    cloud->OnLoginApple(Record());
    Answer("Authorise");
    cloud->PerFrameUpdater();
    RunFrames();
    EXPECT_THAT(CloudKit::CN_LOGINID, EndsWith(".apple"));

    EXPECT_THAT(TakeOutcomes(), ElementsAre(true, true, true));
}

TEST_F(Logins, WechatFailsWithoutTheAppTheGatewayOrAnAnswer) {
    phone.apps.hasWechat = false;
    cloud->OnLoginWechat(Record());
    Answer("Close");
    EXPECT_THAT(TakeOutcomes(), ElementsAre(false));
    phone.apps.hasWechat = true;

    server.gateway.isRefusing = true;
    cloud->OnLoginWechat(Record());
    Answer("Authorise");
    EXPECT_THAT(TakeOutcomes(), ElementsAre(false));
    server.gateway.isRefusing = false;

    cloud->OnLoginWechat(Record());
    Answer("Answer late");
    // Nothing is decided after 7 seconds; by 7 + kLateSeconds there is one failure and no belated
    // success.
    RunOnline(7);
    EXPECT_THAT(TakeOutcomes(), IsEmpty());
    RunOnline(PhoneDialogs::kLateSeconds);
    EXPECT_THAT(TakeOutcomes(), ElementsAre(false));
    EXPECT_EQ(CloudKit::CN_LOGINID, "");
}

TEST_F(Logins, ComplianceCodesEndTheStartOrTheSession) {
    struct Case {
        int code;
        // Outcomes due as soon as the code arrives; empty means that the starter has heard nothing
        // yet.
        std::vector<bool> told;
        bool isError = false;
        bool isLoggedOut = false;
    };
    // An exit starts the service again, and the starter hears only how the new run ends.
    const Case cases[]{{500, {true}}, {1000, {}, true},      {1001, {}, false, true}, {1030, {}},           {1050, {}},
                       {1100, {}},    {1200, {false}, true}, {9002, {}, false, true}, {4711, {false}, true}};

    for (const auto& [code, told, isError, isLoggedOut] : cases) {
        SCOPED_TRACE(code);
        // Codes 1001 and 9002 clear the id, so each case sets it anew.
        CloudKit::CN_LOGINID = "ann.apple";
        cloud->OnAntiAddictionAsync(Record(), false);
        CloudKit::ComplianceCallback(code, "");

        EXPECT_EQ(TakeOutcomes(), told);
        EXPECT_EQ(CloudKit::CN_COMPLIANCEERROR, isError);
        EXPECT_EQ(CloudKit::CN_LOGINID.empty(), isLoggedOut);
    }
}

TEST_F(Logins, AfterAnExitTheStarterHearsOnceHowTheNewRunEnds) {
    CloudKit::CN_LOGINID = "ann.apple";
    cloud->OnAntiAddictionAsync(Record(), false);
    CloudKit::ComplianceCallback(Compliance::kExited, "");
    EXPECT_THAT(TakeOutcomes(), IsEmpty());

    Answer("An adult");
    EXPECT_THAT(TakeOutcomes(), ElementsAre(true));
    EXPECT_TRUE(CloudKit::CN_COMPLIANCEDONE);

    // Nobody is logged in to check again: the starter is told of the failure.
    cloud->OnAntiAddictionAsync(Record(), false);
    CloudKit::CN_LOGINID.clear();
    CloudKit::ComplianceCallback(Compliance::kExited, "");
    EXPECT_THAT(TakeOutcomes(), ElementsAre(false));
}

TEST_F(Logins, ComplianceWaitsForATapTapIdThatIsNotSignedIn) {
    // The id has the TapTap form, but no TapTap login took place: the check shows a dialog and
    // stays undecided, which is neither an outcome nor an error.
    CloudKit::CN_LOGINID = "o.u.tt";
    cloud->OnAntiAddictionAsync(Record(), false);
    RunOnline();

    EXPECT_THAT(TakeOutcomes(), IsEmpty());
    EXPECT_FALSE(CloudKit::CN_COMPLIANCEERROR);
    EXPECT_EQ(phone.dialogs.Front()->text, "It shouldn't have come to this...");
}

TEST_F(Logins, AMinorsPurchasesAreLimitedOnceTheServiceKnowsThem) {
    // The callback has true bound in advance, so a permitted amount records one outcome and a
    // refused one none. Amounts are in fen: 648'00 is 648 yuan.
    const auto maySpend = [&](int64_t fen) {
        cloud->CheckPayment(fen, std::bind_front(Record(), true));
        RunFrames();
        return !TakeOutcomes().empty();
    };
    EXPECT_TRUE(maySpend(648'00));

    PassComplianceAs("A minor");
    // One purchase may reach 50'00 but not pass it.
    EXPECT_FALSE(maySpend(50'01));
    EXPECT_TRUE(maySpend(50'00));

    // Earlier spending counts: 30'00 is within the limit for one purchase, but is refused after
    // 180'00.
    cloud->SubmitPayment(180'00, "order", "Gems", "Alipay", "CNY");
    EXPECT_FALSE(maySpend(30'00));
    EXPECT_EQ(phone.tapTap.purchases.at(0).orderId, "order");
}

class Payments : public Logins, public testing::WithParamInterface<decltype(&CloudKit::WeixinPay)> {
protected:
    // Calls through a member pointer, so both pay methods must share one signature.
    void Pay() { (*cloud.*GetParam())(30, "300 钻石 100%", "ann", Record()); }
};

TEST_P(Payments, ThePaymentAppDecides) {
    for (const std::string_view choice : {"Pay", "Fail", "Cancel"}) {
        Pay();
        // Ten seconds pass before the answer, so waiting alone must not settle a payment.
        RunOnline(10);
        Answer(choice);
    }
    EXPECT_THAT(TakeOutcomes(), ElementsAre(true, false, false));
}

TEST_P(Payments, NoAppOpensForAnOrderThatIsNotSigned) {
    server.gateway.isRefusing = true;
    Pay();
    RunOnline();

    EXPECT_THAT(TakeOutcomes(), ElementsAre(false));
    EXPECT_EQ(phone.dialogs.Front(), nullptr);
}

TEST_P(Payments, OnlyAlipayWaitsForALateAnswer) {
    Pay();
    Answer("Answer late");
    RunOnline(PhoneDialogs::kLateSeconds);

    // Expects true for AlipayPay and false for WeixinPay.
    EXPECT_THAT(TakeOutcomes(), ElementsAre(GetParam() == &CloudKit::AlipayPay));
}

INSTANTIATE_TEST_SUITE_P(Apps, Payments, testing::Values(&CloudKit::WeixinPay, &CloudKit::AlipayPay));

}  // namespace
}  // namespace vt
