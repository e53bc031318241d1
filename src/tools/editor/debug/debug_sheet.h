// The developer's debug sheet: pages of links, switches and lines of text. Its first page leads to the
// machine's facts, the log console and the performance monitor, and switches the enemies' autopilots.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace qm {

class ScrollView;
class Text;

class DebugSheet : public Component {
public:
    void Describe(Fields& fields) override;
    // The console keeps the run's lines from the start, before the sheet is first shown.
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    // A page, and what it holds. `refresh` fills a page of lines afresh each time it is drawn.
    int AddPage(std::string title, std::function<std::vector<std::string>()> refresh = {});
    void AddLink(int page, std::string title, int target);
    void AddSwitch(int page, std::string title, bool on, std::function<void(bool)> changed);

    void ShowPage(int page);
    void Back();
    int CurrentPage() const { return current; }

    // Turns every enemy autopilot of the loaded scenes on or off.
    static void SetAIEnabled(bool enabled);

private:
    struct Entry {
        enum class Kind { Link, Switch } kind;
        std::string title;
        int target = 0;
        bool on = false;
        std::function<void(bool)> changed;
    };
    struct Page {
        std::string title;
        std::vector<Entry> entries;
        std::function<std::vector<std::string>()> refresh;
    };

    void Build();
    void FillLines();

    Ref<Text> title;
    Ref<ScrollView> list;
    Ref<Node> linkTemplate;
    Ref<Node> switchTemplate;
    Ref<Node> lineTemplate;
    Ref<Node> backButton;

    std::vector<Page> pages;
    std::vector<Ref<Node>> lineRows;
    std::vector<std::string> shownLines;
    std::vector<int> trail;  // The pages that led to the current one.
    int current = 0;
    double refreshedAt = 0;
};

}  // namespace qm
