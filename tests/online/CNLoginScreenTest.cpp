/*
 * Calls the login screen's handlers directly in the Login scene, for a button held during another
 * press, a login that hangs and a screen that disappears halfway. Each test presses a login
 * button, agrees to the popup and goes on from there.
 */
#include "lobby/toolkit/ButtonEffect.h"
#include "online/login/CNLoginScreen.h"
#include "platform/scene/content/SceneLoad.h"
#include "tests/support/CloudTest.h"

namespace vt {
namespace {

// The screen's main paths are played in tests/play/login*.play. These are the ones that no single finger reaches.
class LoginScreen : public CloudTest {
protected:
    LoginScreen() {
        SceneLoad::Now("Login");
        RunOnline();
    }

    static void LogInWithWechat() {
        CNLoginScreen::Instance->OnLoginWechat();
        CNLoginScreen::Instance->OnPopupAgree();
    }
};

TEST_F(LoginScreen, StartWithTheAgeBadgeHeldLogsOut) {
    LogInWithWechat();
    Answer("Authorise");
    Answer("An adult");

    // Stands for a second finger that holds the badge; the start button then leads to a logout
    // question.
    Scene::Find("AgeRating")->Get<ButtonEffect>()->IsDown = true;
    CNLoginScreen::Instance->OnStartButton();
    Answer("是");
    EXPECT_EQ(CloudKit::CN_LOGINID, "");
}

TEST_F(LoginScreen, TheWatchdogBringsTheButtonsBack) {
    CNLoginScreen::Instance->OnLoginTapTap();
    CNLoginScreen::Instance->OnPopupAgree();
    cloud->StartRoutine(CloudKit::WechatLoginWaiter());
    // The buttons are still hidden after 7.5 seconds and back one second later, so the waiter's
    // limit lies in between.
    RunOnline(7.5f);
    EXPECT_FALSE(Scene::Find("Logins"));

    RunOnline(1);
    EXPECT_TRUE(Scene::Find("Logins"));
}

TEST_F(LoginScreen, AComplianceCodeMayComeWhenTheScreenHasGone) {
    LogInWithWechat();
    Answer("Authorise");
    // The answer below then arrives with no screen to report to. The result is kept in CloudKit's
    // static state, which outlives the node.
    DestroyNow(CNLoginScreen::Instance->GetNode());

    Answer("An adult");
    EXPECT_TRUE(CloudKit::CN_COMPLIANCEDONE);
}

}  // namespace
}  // namespace vt
