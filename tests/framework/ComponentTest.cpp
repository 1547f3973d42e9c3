/*
 * Tests the base classes that screens are built on: registries that find components, views bound
 * to shared values, rows kept in step with a list, and resources spawned by name. The small
 * components here make their state visible, for instance by writing a purse's coins into the
 * node's name, so a test can tell whether a view was drawn again. A view is bound by Assign, and
 * after that a change to the value shows only once NotifyChange is called or a batch ends.
 */
#include "framework/component/MPBehaviourOf.h"
#include "framework/component/MappedResource.h"
#include "framework/component/Multiton.h"
#include "framework/component/NotificationBatch.h"
#include "framework/component/Singleton.h"
#include "platform/core/reflect/Describe.h"
#include "tests/support/EngineTest.h"

namespace vt {
namespace {

using Purse = std::shared_ptr<int>;

Purse Holding(int coins) {
    return std::make_shared<int>(coins);
}

struct PurseRow : MPBehaviourOf<Purse> {
    void Assign(Purse purse) override {
        // The base call comes first and binds the row. The name then records the coins at the time
        // of drawing, so an old name means that the row was not drawn again.
        MPBehaviourOf::Assign(purse);
        GetNode().SetName(std::to_string(*purse));
    }
};

/// Drawing 13 destroys the row that shows 2 at once, as a screen may do when a value makes another one pointless.
struct UnluckyRow : MPBehaviourOf<Purse> {
    void Assign(Purse purse) override {
        MPBehaviourOf::Assign(purse);
        GetNode().SetName(std::to_string(*purse));
        if (*purse == 13) {
            // Looks the row up by the name that its last drawing gave it. The destruction takes
            // effect within this call, while the list is still being assigned.
            DestroyNow(GetNode().Parent()->Find("2"));
        }
    }
};

/// Cannot show a purse in debt.
struct FragileRow : MPBehaviourOf<Purse> {
    void Assign(Purse purse) override {
        // Binds before it can throw, so a failed drawing leaves the row bound.
        MPBehaviourOf::Assign(purse);
        if (*purse < 0) {
            throw std::runtime_error("in debt");
        }
    }
};

// Shows two values of one type, so a binding that told them apart by type alone would mix them up.
struct TradeView : MPBehaviourOf<MultiAssignment<Purse, Purse>> {
    void Assign(MultiAssignment<Purse, Purse> trade) override {
        MPBehaviourOf::Assign(trade);
        shown = {*trade.Assignment1, *trade.Assignment2};
    }

    std::pair<int, int> shown;
};

struct Marshal : MPBehaviour {
    // DisableAtWake makes the node inactive when it wakes. PreventInherited keeps derived classes
    // from taking over as the Marshal singleton and from being disabled by it.
    Singleton<Marshal> singleton{{.DisableAtWake = true, .PreventInherited = true}};
    Multiton<Marshal> multiton;
};

// Inherits both registries: it is left out of the singleton but counts as a Marshal in the
// multiton.
struct ChiefMarshal : Marshal {};

struct Timekeeper : MPBehaviour {
    Singleton<Timekeeper> singleton{{.KeepAcrossLoads = true}};
};

struct Badge : MPBehaviour {
    MappedResource resource;
};

// Lists the active children in sibling order with a space after each name, which is why the
// expected strings end in a space.
std::string ActiveNames(const Node& parent) {
    std::string names;
    for (const Node* child : parent.Children()) {
        names += child->IsActive() ? child->Name() + " " : "";
    }
    return names;
}

}  // namespace

// Describes the test components to the engine under the names used in the Spawn strings.
// Registries and resources are listed as members of the class that declares them.
VT_CLASS(PurseRow, MPBehaviour);
VT_CLASS(UnluckyRow, MPBehaviour);
VT_CLASS(FragileRow, MPBehaviour);
VT_CLASS(TradeView, MPBehaviour);
VT_CLASS(Marshal, MPBehaviour, singleton, multiton);
VT_CLASS(ChiefMarshal, Marshal);
VT_CLASS(Timekeeper, MPBehaviour, singleton);
VT_CLASS(Badge, MPBehaviour, resource);

using Registries = EngineTest;

TEST_F(Registries, FollowTheNewestComponentAndSkipTheDestroyed) {
    Spawn("Marshal:");
    const Ref<Node> newest = Spawn("Marshal:");
    const Ref<Node> chief = Spawn("ChiefMarshal:");
    EXPECT_EQ(Singleton<Marshal>::Instance(), newest->Get<Marshal>());
    // The newest Marshal is disabled by its singleton, while the ChiefMarshal spawned after it
    // neither replaces it nor is disabled.
    EXPECT_TRUE(!newest->IsActive() && chief->IsActive());

    DestroyNow(newest);
    // Destroying the newest empties the singleton. It does not fall back to the older Marshal,
    // although that one still exists and is reached through the multiton together with the chief.
    Singleton<Marshal>::DoIfNotNull([](Marshal&) { ADD_FAILURE(); });
    int reached = 0;
    Multiton<Marshal>::DoIfNotNull([&](Marshal&) { ++reached; });
    EXPECT_EQ(reached, 2);
    EXPECT_EQ(Multiton<Marshal>::Instance().size(), 2u);
}

TEST_F(Registries, KeepTheFirstPersistentComponent) {
    const Ref<Node> first = Spawn("Timekeeper:");
    // The first Timekeeper has to survive this change of scene. The second one then gives way to
    // it.
    Scene::Replace("Next", *Node::CreateDormant("Next"));
    const Ref<Node> second = Spawn("Timekeeper:");
    RunFrames();

    EXPECT_FALSE(second);
    EXPECT_EQ(Singleton<Timekeeper>::Instance(), first->Get<Timekeeper>());
}

using Binding = EngineTest;

TEST_F(Binding, DrawsAViewAgainOnlyWhileItIsBound) {
    const Purse first = Holding(1);
    const Purse second = Holding(2);
    const Ref<PurseRow> row = Node::Create("")->Add<PurseRow>();
    row->Assign(first);
    row->Assign(second);

    *second = 20;
    // The row has moved on to second, so news of first must not draw it. Had it been drawn, the
    // name would be 20 and not 2.
    MPBehaviour::NotifyChange(first);
    EXPECT_EQ(row->GetNode().Name(), "2");
    // A plain pointer to the value finds the same views as the shared one.
    MPBehaviour::NotifyChange(second.get());
    EXPECT_EQ(row->GetNode().Name(), "20");

    // Assigning the value it already has must leave the row bound.
    row->Assign(second);
    *second = 21;
    MPBehaviour::NotifyChange(second);
    EXPECT_EQ(row->GetNode().Name(), "21");

    // Ends the binding but not the memory of the value: later changes are not drawn, while
    // AssignedTo still returns it.
    row->CleanAssignment();
    *second = 200;
    MPBehaviour::NotifyChange(second);
    EXPECT_EQ(row->GetNode().Name(), "21");
    EXPECT_EQ(row->AssignedTo(), second);

    // Drawn again with what it showed, it is bound again.
    row->Assign(second);
    *second = 201;
    MPBehaviour::NotifyChange(second);
    EXPECT_EQ(row->GetNode().Name(), "201");

    MPBehaviour::CleanUp();
    // Only the local variable holds the purse now, so neither the row nor the bindings keep an old
    // value alive.
    EXPECT_EQ(first.use_count(), 1);
}

TEST_F(Binding, KeepsBothMembersOfOneTypeAndFollowsAReplacement) {
    const Purse mine = Holding(1);
    const Purse theirs = Holding(2);
    const Ref<TradeView> trade = Node::Create("")->Add<TradeView>();
    const Ref<PurseRow> row = Node::Create("")->Add<PurseRow>();
    trade->Assign({mine, theirs});
    row->Assign(mine);

    *theirs = 20;
    MPBehaviour::NotifyChange(theirs);
    EXPECT_EQ(trade->shown, std::pair(1, 20));

    const Purse reloaded = Holding(3);
    // Moves the bindings from one value to the other without drawing. The row reports the old
    // purse until the change of the new one is announced.
    MPBehaviour::ReplaceAssignment(mine, reloaded);
    EXPECT_EQ(row->AssignedTo(), mine);
    MPBehaviour::NotifyChange(reloaded);
    EXPECT_EQ(trade->shown, std::pair(3, 20));
    EXPECT_EQ(row->AssignedTo(), reloaded);
}

TEST_F(Binding, ABatchDrawsItsChangesOnceAndEachViewInsideTheGuardOfItsWork) {
    const Purse purse = Holding(1);
    const Ref<FragileRow> fragile = Node::Create("")->Add<FragileRow>();
    const Ref<PurseRow> row = Node::Create("")->Add<PurseRow>();
    // Assigned before the plain row, so it is also drawn first. Both halves of the test depend on
    // this order.
    fragile->Assign(purse);
    row->Assign(purse);

    std::vector<std::string> caught;
    // Runs each step it is given in its own try block, so one view's failure is noted and the next
    // view is still drawn.
    const BindingMap::Guard guard = [&](const std::function<void()>& step) {
        try {
            step();
        } catch (const std::exception& error) {
            caught.emplace_back(error.what());
        }
    };
    const auto spend = [&](int coins) {
        *purse -= coins;
        MPBehaviour::NotifyChange(purse);
        EXPECT_EQ(row->GetNode().Name(), "1") << "drawn before the batch ends";
    };
    NotificationBatch::Run(
        purse,
        [&] {
            spend(3);
            spend(3);
        },
        guard);
    // The coins go 1, -2, -5. Drawing after each change would have failed twice, so a single error
    // shows that the batch drew once, at its end.
    EXPECT_EQ(caught, std::vector<std::string>{"in debt"});
    EXPECT_EQ(row->GetNode().Name(), "-5");

    // Without a guard, the failure goes to the caller, and the views after the one that failed are not drawn.
    *purse = -6;
    EXPECT_THROW(NotificationBatch::Run(purse, [&] { MPBehaviour::NotifyChange(purse); }), std::runtime_error);
    EXPECT_EQ(row->GetNode().Name(), "-5");
}

TEST_F(Binding, KeepsRowsInStepWithAListAndReusesThem) {
    const Ref<Node> list =
        Spawn("{MPBehaviour: , children: [{name: Head}, {name: Model, PurseRow: {Template: true}}]}");
    const Ref<MPBehaviour> screen = list->Get<MPBehaviour>();
    const Purse a = Holding(1), b = Holding(2), c = Holding(3);
    std::vector<Ref<PurseRow>> rows;

    // The last argument lets the rows begin after Head. They are made from the template, which is
    // itself inactive and so not among the names.
    screen->AssignSubArray(std::vector{b, c}, rows, 1);
    const Ref<PurseRow> rowOfB = rows[0];
    // The empty purse is skipped and gets no row. The row of b stays with b although a new value
    // now comes before it.
    screen->AssignSubArray(std::vector{a, b, Purse(), c}, rows, 1);
    EXPECT_EQ(ActiveNames(*list), "Head 1 2 3 ");
    EXPECT_EQ(rowOfB->AssignedTo(), b);

    // The limit of 2 cuts off the last value, a. The row of c moves to the front with its value,
    // and the row of b, now free, is given to the new purse of 4.
    screen->AssignSubArray(std::vector{c, Holding(4), a}, rows, 1, 2);
    RunFrames();
    EXPECT_EQ(ActiveNames(*list), "Head 3 4 ");
    EXPECT_EQ(*rowOfB->AssignedTo(), 4);

    // Needs no screen, because it makes no new row: one of those at hand takes the value and the
    // others are hidden.
    MPBehaviour::AssignSubArrayStatic(std::vector{a}, rows);
    EXPECT_EQ(ActiveNames(*list), "Head 1 ");

    // The list has a template for PurseRow only, so asking for a TradeView logs this error and
    // returns nothing.
    ExpectError("Template TradeView not found.");
    EXPECT_FALSE(screen->SpawnTemplate<TradeView>());
}

TEST_F(Binding, GivesAValueANewRowWhenTheFreeOneWasDestroyedMeanwhile) {
    const Ref<Node> list = Spawn("{MPBehaviour: , children: [{name: Model, UnluckyRow: {Template: true}}]}");
    const Ref<MPBehaviour> screen = list->Get<MPBehaviour>();
    std::vector<Ref<UnluckyRow>> rows;
    screen->AssignSubArray(std::vector{Holding(1), Holding(2)}, rows);

    // The first row takes 13 and, while drawing it, destroys the row named 2 that was free for the
    // next value. The 5 must then get a newly made row instead of the dead one.
    screen->AssignSubArray(std::vector{Holding(13), Holding(5)}, rows);
    RunFrames();
    EXPECT_EQ(ActiveNames(*list), "13 5 ");
    EXPECT_EQ(rows.size(), 2u);
}

using Resources = EngineTest;

TEST_F(Resources, SpawnByNameOrFallBackToTheFirstInstance) {
    const auto spawn = [&](std::string name, CancelDelegate cancel = {}) {
        Routine routine = SpawnResource<Badge>(name, cancel);
        // Runs a frame between steps so that loading can go on. A cancelled routine ends without a
        // badge, which is reported as "nothing".
        while (routine.Step()) {
            RunFrames();
        }
        const auto badge = routine.Last<Ref<Badge>>();
        return badge ? (*badge)->resource.InstanceName : "nothing";
    };

    EXPECT_EQ(spawn("Gold"), "Gold");
    EXPECT_EQ(spawn(""), "Bronze");
    EXPECT_EQ(spawn("Gold", [] { return true; }), "nothing");
    ExpectError("Bronze used instead of nonexistent.");
    EXPECT_EQ(spawn("../Gold"), "Bronze");
    // True although the names differ, because Bronze is what a missing Tin would fall back to.
    EXPECT_TRUE(IsSameOrFallback<Badge>("Tin", "Bronze"));

    MPBehaviour::CleanUpLoadedAssets();
    RunFrames();
    // One Gold and two Bronze were spawned, and the cancelled request left none. Releasing the
    // loaded assets must not take these three from the scene.
    EXPECT_EQ(Scene::FindAll<Badge>().size(), 3u);
}

}  // namespace vt
