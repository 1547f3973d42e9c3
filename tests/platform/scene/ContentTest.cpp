#include <gmock/gmock.h>

#include "platform/scene/Method.h"
#include "platform/scene/content/SceneLoad.h"
#include "platform/scene/content/Templates.h"
#include "tests/platform/scene/Probe.h"
#include "tests/support/EngineTest.h"

namespace vt {

using ContentFiles = EngineTest;

TEST_F(ContentFiles, StartFromAnotherFileAndOverrideIt) {
    const Ref<Node> root = Spawn(R"(
        use: probes/panel
        with: {count: 2}
        without: Footer
        children:
          - {name: Body/Inner, Probe: 9, position: [1, 2, 3]}
          - {name: Extra, index: 0, NeedyProbe: {target: Body}, Probe: {note: "$quoted"}}
    )");

    const Ref<Probe> outer = root->Get<Probe>();
    EXPECT_EQ(outer->count, 2);
    EXPECT_EQ(outer->note, "#ffffff");
    EXPECT_EQ(outer->partner->count, 9);
    EXPECT_EQ(outer->partner->note, "inner");
    EXPECT_EQ(outer->partner->GetNode().Position(), Vec3(1, 2, 3));
    EXPECT_FALSE(root->Find("Footer"));

    const Node& extra = *root->Children().front();
    EXPECT_EQ(extra.Components().size(), 2u);
    EXPECT_EQ(extra.Get<Probe>()->note, "$quoted");
    EXPECT_EQ(extra.Get<NeedyProbe>()->target, root->Find("Body"));
}

TEST_F(ContentFiles, BindMethodsThatCopiesKeepOnTheirOwnComponents) {
    const Ref<Probe> original = Spawn(R"(
        Probe: {partner: Child, settings: ProbeRed, onCounted: ["Child:Probe.Add", Probe.Add(10), Probe.CountLater]}
        children: [{name: Child, Probe: }]
    )")
                                    ->Get<Probe>();

    const Ref<Probe> copy = Instantiate(original);
    copy->onCounted(3);
    RunFrames();

    EXPECT_EQ(copy->count, 11);
    EXPECT_EQ(copy->partner->count, 3);
    EXPECT_EQ(original->count + original->partner->count, 0);
    EXPECT_EQ(copy->settings, original->settings);

    EXPECT_TRUE(SendMessage(copy->GetNode(), "Add", "4"));
    EXPECT_FALSE(SendMessage(copy->GetNode(), "Subtract", "4"));
    EXPECT_EQ(copy->count, 15);
}

TEST_F(ContentFiles, FindAPartBelowByTheTailOfItsPath) {
    const Ref<Node> root = Spawn(R"(
        Probe: {partner: Rewards/Amounts}
        NeedyProbe: {target: Pickups/Amounts}
        children:
          - name: Panel
            children:
              - {name: Rewards, children: [{name: Amounts, Probe: 1}]}
              - {name: Pickups, children: [{name: Amounts, Probe: 2}]}
          - {name: Rewards}
    )");

    // A path from the root is tried first, as ever, and here leads nowhere: the outer Rewards has no Amounts.
    EXPECT_EQ(root->Get<Probe>()->partner->count, 1);
    EXPECT_EQ(root->Get<NeedyProbe>()->target, root->Find("Panel/Pickups/Amounts"));

    EXPECT_THAT(
        [&] {
            Spawn(
                "Probe: {partner: Amounts}\nchildren: [{name: A, children: [{name: Amounts, Probe: }]}, "
                "{name: B, children: [{name: Amounts, Probe: }]}]");
        },
        testing::ThrowsMessage<ContentError>(
            testing::HasSubstr("\"Amounts\" could be any of Root/A/Amounts, Root/B/Amounts: give more of its path")));
}

TEST_F(ContentFiles, ReportEveryMistakeWithFileAndLine) {
    struct Case {
        const char* secondLine;
        const char* message;
    };
    const std::string deep = "Probe: " + std::string(500, '[');
    for (const auto [secondLine, message] : {
             Case{"Prob: {}", "test.yaml:2: there is no component \"Prob\""},
             Case{"Probe: {cuont: 1}", "test.yaml:2: Probe has no field \"cuont\""},
             Case{"Probe: {count: 1.5}", "test.yaml:2: \"1.5\" is not a whole number"},
             Case{"Probe: {count: 2147483648}", "test.yaml:2: \"2147483648\" is not within 32 bits"},
             Case{"Probe: {partner: Nobody}", "test.yaml:2: there is no Probe at \"Nobody\""},
             Case{"Probe: {settings: ../layers}", "test.yaml:2: there is no ProbeSettings"},
             Case{"Probe: {partner: {template: Probe/Eight}}", "test.yaml:2: there is no template"},
             Case{"Probe: {onCounted: Probe.Note}", "test.yaml:2: Probe.Note is in no method list"},
             Case{"Probe: {onCounted: Probe.SetEnabled}", "test.yaml:2: SetEnabled needs an argument"},
             Case{"Probe: $nothing", "test.yaml:2: $nothing is neither"},
             Case{"NeedyProbe:", "test.yaml:2: NeedyProbe.target is left empty"},
             Case{"layer: Attic", "test.yaml:2: \"Attic\" is not a layer"},
             Case{"children: [{name: A/B}]", "test.yaml:2: there is no \"A/B\" to override"},
             Case{"use: probes/loop", "loop.yaml:1: \"probes/loop\" uses itself"},
             Case{"name: Again", "test.yaml:2: \"name\" is given twice"},
             Case{"Probe: {count: 1]", "test.yaml:2: "},
             Case{deep.c_str(), "test.yaml:2: nested too deeply"},
         }) {
        EXPECT_THAT([&] { Spawn(std::string("name: Broken\n") + secondLine); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
    }
    EXPECT_TRUE(Scene::Roots().empty());
}

TEST_F(ContentFiles, LoadAssetsOnceThoughTheyReferToEachOther) {
    Assets::Override("settings/ProbeBlue", "grip.after", "Loop");
    const Ref<ProbeSettings> red = Assets::Load<ProbeSettings>("ProbeRed");

    EXPECT_EQ(red->rival->Name(), "ProbeBlue");
    EXPECT_EQ(red->rival->rival, red);
    EXPECT_FLOAT_EQ(red->grip.Evaluate(3), 1);
    EXPECT_FLOAT_EQ(red->rival->grip.Evaluate(3), 0.5f);
    EXPECT_FALSE(Assets::Load<ProbeSettings>("ProbeGreen"));

    // Its file is read again when it has to be loaded anew.
    DestroyNow(red);
    EXPECT_EQ(Assets::Load<ProbeSettings>("ProbeRed")->rival->Name(), "ProbeBlue");

    const Ref<ProbeSettings> inPlace = Spawn("Probe: {settings: {name: Own, laps: 8}}")->Get<Probe>()->settings;
    EXPECT_EQ(inPlace->Name(), "Own");
    EXPECT_EQ(inPlace->laps, 8);
}

TEST_F(ContentFiles, KeepATemplateAsleepUntilItsLastHolderLetsGo) {
    const TemplateRequest first = Templates::Request("Probe/Seven");
    const TemplateRequest second = Templates::Request("Probe/Seven");
    const TemplateRequest missing = Templates::Request("../layers");
    EXPECT_FALSE(first.IsDone());
    RunFrames();

    EXPECT_TRUE(missing.IsDone() && !missing.Result());
    EXPECT_EQ(Probe::trace, "");
    const Ref<Node> copy = Instantiate(first.Result());
    EXPECT_EQ(Probe::trace, "Seven.wake Seven.enable ");

    first.Release();
    first.Release();
    RunFrames();
    EXPECT_TRUE(second.Result());
    second.Release();
    RunFrames();
    EXPECT_FALSE(second.Result());
    EXPECT_EQ(copy->Get<Probe>()->count, 7);
}

TEST_F(ContentFiles, LetAnAssetSpelledOutInPlaceGoWithTheLastCopyOfItsNode) {
    // The copies of a template outlive it, and keep what it spelled out, down to what that spelled out in turn.
    const TemplateRequest request = Templates::Request("Probe/Seven");
    RunFrames();
    const Ref<Node> copy = Instantiate(request.Result());
    const Ref<ProbeSettings> own = copy->Get<Probe>()->settings;
    const Ref<ProbeSettings> nested = own->rival;
    request.Release();
    RunFrames();
    ASSERT_TRUE(own && nested);
    EXPECT_EQ(own->laps + nested->laps, 15);

    Destroy(copy);
    RunFrames();
    EXPECT_FALSE(own || nested);

    // A scene that is loaded again and again keeps only its latest load's, and never a named asset's file.
    Ref<ProbeSettings> earlier;
    for (int load = 0; load < 3; ++load) {
        SceneLoad::Now("Probes/Field");
        const Ref<ProbeSettings> current = Scene::Find("Resident")->Get<Probe>()->settings;
        EXPECT_EQ(current->laps, 3);
        EXPECT_FALSE(earlier) << "load " << load;
        earlier = current;
    }
    EXPECT_EQ(Scene::Find("Visitor")->Get<Probe>()->settings, Assets::Load<ProbeSettings>("ProbeRed"));
}

TEST_F(ContentFiles, ReplaceTheSceneButForWhatIsKeptAndOnlyWhenTheLoadSucceeds) {
    const Ref<Node> old = Spawn("children: [{name: Kept}]");
    const Ref<Node> kept = old->Find("Kept");
    Scene::KeepAcrossLoads(*kept);

    ExpectError("scenes/Nowhere");
    const SceneLoad failing = SceneLoad::Begin("Nowhere");
    RunFrames(3);
    EXPECT_TRUE(failing.IsDone() && failing.Failed() && old);

    const SceneLoad load = SceneLoad::Begin("Probes/Field");
    for (float progress = 0; !load.IsDone(); progress = load.Progress()) {
        RunFrames();
        ASSERT_GT(load.Progress(), progress);
    }
    EXPECT_TRUE(!old && kept);
    EXPECT_EQ(Scene::Name(), "Probes/Field");
    EXPECT_EQ(Scene::Find("Resident")->Path(), "Field/Resident");
}

}  // namespace vt
