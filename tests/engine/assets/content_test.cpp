/*
 * Covers how templates and assets written as JSON become nodes, components and records. Recipe,
 * Socket, Gadget and Gizmo declare their fields through Describe, and the tests define documents
 * under short names, load them and look at the filled fields. They check which references a copy
 * redirects, how a derived template changes its base, how mistakes are worded, and that records
 * survive the way to text and back.
 */
#include "support/engine_test.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The values have gaps, so Merry is 5 and not its position 2; Calm follows Sour and is 0.
QM_ENUM(Mood, Sour = -1, Calm, Merry = 5);

// next may name another Recipe or hold one written in place, so recipes can form a ring.
struct Recipe : Asset {
    void Describe(Fields& fields) override {
        fields.Add("amount", amount);
        fields.Add("next", next);
    }

    int amount = 0;
    Ref<Recipe> next;
};
QM_REGISTER(Recipe);

// A plain struct, neither component nor asset: having a Describe is enough to be the entry of a
// list field. A bare name in node is looked up within the tree, while one with "@" names a
// template.
struct Socket {
    void Describe(Fields& fields) {
        fields.Add("node", node);
        fields.Add("weight", weight);
    }

    Ref<Node> node;
    float weight = 1;
};

struct Gadget : Component {
    void Describe(Fields& fields) override {
        fields.Add("power", power);
        fields.Add("mood", mood);
        fields.Add("pair", pair);
        fields.Add("sockets", sockets);
        fields.Add("recipe", recipe);
        fields.Add("onPoke", onPoke);
        // An operation can be a member function or a lambda. Its parameter type decides how a
        // written argument is read, so "SetMood(Merry)" is understood as a Mood.
        fields.Operation("SetPower", &Gadget::SetPower);
        fields.Operation("SetMood", [this](Mood value) { mood = value; });
    }
    void SetPower(int value) { power = value; }

    int power = 0;
    Mood mood = Mood::Calm;
    std::array<int, 2> pair{};
    std::vector<Socket> sockets;
    Ref<Recipe> recipe;
    Signal<int> onPoke;
};
QM_REGISTER(Gadget);

struct Gizmo : Gadget {
    void Describe(Fields& fields) override {
        // The base must be described as well, or a Gizmo would refuse "sockets", "recipe" and the
        // other inherited fields.
        Gadget::Describe(fields);
        // Filled without an entry in the JSON: the field's name leads to the node "Core", and
        // loading fails if there is none or more than one.
        fields.Require("core", core);
    }

    Ref<Gadget> core;
};
QM_REGISTER(Gizmo);

using ContentTest = EngineTest;

TEST_F(ContentTest, CopiesPointAtTheirOwnPartsAndShareWhatIsOutside) {
    Resources::Define("parts/Bolt", "{}");
    // The inner recipe takes amount 2 from its base Soup, and its next points back at Soup,
    // closing a ring that loading and copying must survive.
    Resources::Define("Soup",
                      R"({"asset": "Recipe", "amount": 2, "next": {"base": "Soup", "next": "Soup"}})");
    Resources::Define("Machine", R"json({
        "Gizmo": {"sockets": [{"node": "Core"}, {"node": "@parts/Bolt"}], "recipe": "Soup",
                  "onPoke": ["Core.SetPower", "SetMood(Merry)", "Core.SetActive(false)"]},
        "children": {"Core": {"Gadget": {}}}})json");
    const Ref<Gizmo> original = Resources::Require<Gizmo>("Machine");
    const Ref<Gizmo> copy = Instantiate(original);

    // References to nodes inside the template now lead to the copy's own Core. The Bolt template
    // and the recipe lie outside and stay shared.
    EXPECT_EQ(copy->core->node->Parent(), copy->node);
    EXPECT_EQ(copy->sockets[0].node, copy->core->node);
    EXPECT_EQ(copy->sockets[1].node, Resources::Load("parts/Bolt"));
    EXPECT_EQ(copy->recipe->next->amount, 2);
    EXPECT_EQ(copy->recipe->next->next, original->recipe);

    // "Core.SetPower" has no argument and so receives the 9; the two entries with brackets use
    // what is written there. All of them act on the copy, and the first one's power stays 0.
    copy->onPoke.Emit(9);
    EXPECT_EQ(copy->core->power, 9);
    EXPECT_EQ(copy->mood, Mood::Merry);
    EXPECT_FALSE(copy->core->node->IsActiveSelf());
    EXPECT_EQ(original->core->power, 0);
}

// What making a template can bring along: the templates that any field below it names, and theirs, each once
// however often or circularly it is named. A scene's own nodes are walked from, never to.
TEST_F(ContentTest, TheTemplatesThatATreeNamesAreFoundOnceAndInTurn) {
    Resources::Define("parts/Bolt", "{}");
    Resources::Define("parts/Nut", R"({"Gadget": {"sockets": [{"node": "@parts/Washer"}]}})");
    // Nut and Washer name each other, so a walk that did not remember what it had found would
    // never end.
    Resources::Define("parts/Washer", R"({"Gadget": {"sockets": [{"node": "@parts/Nut"}, {"node": "@parts/Bolt"}]}})");
    Resources::Define("Machine", R"({"Gizmo": {"sockets": [{"node": "Core"}, {"node": "@parts/Bolt"}]},
        "children": {"Core": {"active": false, "Gadget": {"sockets": [{"node": "@parts/Nut"}]}}}})");
    const auto names = [](const std::vector<Ref<Node>>& nodes) {
        std::vector<std::string> found;
        for (const Ref<Node>& node : nodes) found.push_back(node->name);
        return found;
    };
    // Core is part of Machine and is not listed itself, but the Nut it names is, although Core is
    // inactive.
    EXPECT_THAT(names(TemplatesReachedFrom({Resources::Require("Machine")})),
                ElementsAre("Machine", "Bolt", "Nut", "Washer"));

    const Ref<Node> shown = Spawn(R"({"Gadget": {"sockets": [{"node": "Lamp"}, {"node": "@parts/Washer"}]},
        "children": {"Lamp": {}}})");
    // Washer is both a starting point and named by the first node, and appears once. Lamp belongs
    // to the scene node and is left out.
    EXPECT_THAT(names(TemplatesReachedFrom({shown, Resources::Require("parts/Washer")})),
                ElementsAre(shown->name, "Washer", "Nut", "Bolt"));
}

TEST_F(ContentTest, DerivedTemplatesOverrideAddAndRemove) {
    Resources::Define("kit/Plain", R"({"abstract": true, "expose": {"power": "Core.Gadget.power"},
        "Gadget": {"power": 1, "mood": "Sour"},
        "children": {"Spare": {}, "Hull": {"children": {"Core": {"Gadget": {"mood": 5}}}}}})");
    // The exposed "power" reaches down to Core's Gadget, while the 2 belongs to the Gizmo that
    // takes the place of the root's Gadget. Fin goes in ahead of Core, and null removes Spare.
    Resources::Define("kit/Fancy",
                      R"({"base": "kit/Plain", "power": 7, "Gizmo": {"replaces": "Gadget", "power": 2},
        "Hull.children": {"Fin": {"before": "Core"}}, "Fin.layer": 3, "children": {"Spare": null}})");
    // The abstract Plain is not listed, though it can serve as a base.
    EXPECT_THAT(Resources::PathsUnder("kit"), ElementsAre("kit/Fancy"));

    const Ref<Gizmo> fancy = Resources::Require<Gizmo>("kit/Fancy");
    EXPECT_EQ(fancy->node->name, "Fancy");
    EXPECT_EQ(fancy->node->Components().size(), 1u);
    // The mood was written for the replaced Gadget and carries over to the Gizmo; power is
    // overridden.
    EXPECT_EQ(std::pair(fancy->power, fancy->mood), std::pair(2, Mood::Sour));
    EXPECT_EQ(std::pair(fancy->core->power, fancy->core->mood), std::pair(7, Mood::Merry));
    // With Spare gone Hull is the first child, and Fin comes first within it.
    EXPECT_EQ(fancy->node->Child(0)->Child(0)->layer, 3);
}

TEST_F(ContentTest, MistakesAreReportedWithFileAndField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Gadget": {"powr": 1}})", "Bad: Gadget.powr: unknown field"},
        {R"({"Gadget": {"power": 1.5}})", "Gadget.power: expected a whole number"},
        {R"({"Gadget": {"pair": [1]}})", "Gadget.pair: expected 2 entries"},
        {R"({"Gadget": {"mood": "Glum"}})", "none of: Sour Calm Merry"},
        {R"({"children": {"A": {"Gadget": {"sockets": [{}, {"node": "B"}]}}}})",
         "A.Gadget.sockets[1].node: there is no node"},
        {R"({"Gadget": {"recipe": "Stew"}})", "Gadget.recipe: there is no template or asset"},
        {R"({"Gadget": {"onPoke": "Explode"}})", "Gadget.onPoke: nothing there has the operation"},
        {R"({"Gizmo": {}})", "Gizmo.core: there is no node \"Core\""},
        {R"({"Gizmo": {}, "children": {"A": {"children": {"Core": {}}}, "B": {"children": {"Core": {}}}}})",
         "ambiguous"},
        {R"({"Widgit": {}})", "Widgit: unknown component"},
        {R"({"colour": 1})", "colour: unknown field"},
        {R"({"base": "Bad"})", "its own base"},
        {R"({"layer": 1, "layer": 2})", "written twice"},
    };
    for (const auto& [json, complaint] : cases) {
        const auto load = [&] {
            // Every row defines "Bad" anew, and the row that names "Bad" as its base depends on
            // that name. Defining is inside the lambda with loading, so a mistake may be reported
            // by either.
            Resources::Define("Bad", json);
            Resources::Load("Bad");
        };
        EXPECT_THAT(load, testing::ThrowsMessage<ContentError>(HasSubstr(complaint))) << json;
    }
}

struct Ledger {
    void Describe(Fields& fields) {
        fields.Add("rate", rate);
        fields.Add("moods", moods);
    }

    float rate = 0;
    // Keeps the order of insertion, so 7 is written before 2. The int keys become strings in the
    // text.
    OrderedMap<int, Mood> moods;
};

TEST_F(ContentTest, RecordsRoundTripAsTextAndBadTextGivesNothing) {
    const std::string text = ToJsonText(Ledger{0.1f, {{7, Mood::Sour}, {2, Mood::Merry}}});
    // The float is written as 0.1, not with the extra digits it would show as a double, and moods
    // are written as numbers.
    EXPECT_EQ(text, R"({"rate":0.1,"moods":{"7":-1,"2":5}})");
    EXPECT_EQ(ToJsonText(*FromJsonText<Ledger>(text)), text);
    // A record accepts a field it does not know, whereas a template reports one as an error.
    EXPECT_TRUE(FromJsonText<Ledger>(R"({"novel": 1})"));
    // Unfinished text, a value of the wrong kind, and 100000 open brackets, which would exhaust
    // the stack of a reader that recursed without a limit. Each must give an empty result and not
    // throw.
    for (const std::string& bad :
         {std::string("{"), std::string(R"({"rate": "x"})"), std::string(100000, '[')}) {
        EXPECT_FALSE(FromJsonText<Ledger>(bad));
    }
}

}  // namespace
}  // namespace qm
