/*
 * Keeps a list of pages and draws the current one as rows copied from templates. Build remakes the
 * whole page when it is shown or gains an entry, then FillLines adds the text that the page's
 * refresh function returns. OnUpdate calls FillLines again from time to time, so lines stay fresh
 * while links and switches are left alone. ShowPage puts the page being left on the trail, and
 * Back takes it off again. OnStart must have added the pages before the first update looks one up.
 */
#include "tools/editor/debug/debug_sheet.h"

#include "battle/player/ai_controller.h"
#include "engine/base/format.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "platform/device.h"
#include "tools/editor/debug/debug_console.h"

namespace qm {

namespace {

// The least real time between two fetches of a page's lines.
constexpr double kRefreshSeconds = 0.5;

std::vector<std::string> SystemInfo() {
    const DeviceFacts& facts = Device::Facts();
    return {
        "Model: " + facts.model,
        "Name: " + facts.name,
        "System: " + facts.operatingSystem,
        Format("Processors: {0}", facts.processorCount),
        Format("Memory: {0:N0} MB", facts.memoryMegabytes),
        "Language: " + facts.language.name,
        "Version: " + Device::AppVersion(),
    };
}

}  // namespace

void DebugSheet::Describe(Fields& fields) {
    fields.Require("title", title);
    fields.Require("list", list);
    fields.Require("linkTemplate", linkTemplate);
    fields.Require("switchTemplate", switchTemplate);
    fields.Require("lineTemplate", lineTemplate);
    fields.Require("backButton", backButton);
    fields.Operation("Back", &DebugSheet::Back);
    fields.Operation("ShowPage", &DebugSheet::ShowPage);
}

void DebugSheet::OnCreate() {
    debug_console::Listen();
}

void DebugSheet::OnStart() {
    // On an empty sheet home becomes page 0, which is also where `current` starts. Each entry
    // added below therefore redraws the page at once, and ShowPage(home) leaves the trail empty.
    const int home = AddPage("Debug");
    AddLink(home, "System Info", AddPage("System Info", SystemInfo));
    AddLink(home, "Console", AddPage("Console", debug_console::Lines));
    AddLink(home, "Performance", AddPage("Performance", debug_console::PerformanceLines));
    AddSwitch(home, "Toggle AI", false, SetAIEnabled);
    ShowPage(home);
}

void DebugSheet::OnUpdate() {
    debug_console::CountFrame();
    // A page without a refresh function has no lines to renew, so it is never polled.
    if (!pages.at(current).refresh || Time::RealNow() - refreshedAt < kRefreshSeconds) return;
    FillLines();
}

// The returned index is the page's lasting handle: pages are only ever appended, so links and the
// trail can store plain numbers.
int DebugSheet::AddPage(std::string pageTitle, std::function<std::vector<std::string>()> refresh) {
    pages.push_back({std::move(pageTitle), {}, std::move(refresh)});
    return static_cast<int>(pages.size()) - 1;
}

void DebugSheet::AddLink(int page, std::string linkTitle, int target) {
    pages.at(page).entries.push_back({Entry::Kind::Link, std::move(linkTitle), target, false, {}});
    if (page == current) Build();
}

void DebugSheet::AddSwitch(int page, std::string switchTitle, bool on, std::function<void(bool)> changed) {
    pages.at(page).entries.push_back({Entry::Kind::Switch, std::move(switchTitle), 0, on, std::move(changed)});
    if (page == current) Build();
}

void DebugSheet::ShowPage(int page) {
    // Called only for its range check: a bad index throws here, before the trail or `current` has
    // changed.
    pages.at(page);
    // Showing the current page again adds no step to the trail. Going from 0 to 2 leaves {0}; Back
    // then returns to 0 with an empty trail, and a further Back hides the sheet.
    if (page != current) trail.push_back(current);
    current = page;
    Build();
    list->ScrollToTop();
}

void DebugSheet::Back() {
    if (trail.empty()) return node->SetActive(false);
    current = trail.back();
    trail.pop_back();
    Build();
}

void DebugSheet::SetAIEnabled(bool enabled) {
    // Inactive objects are included, so autopilots that are switched off in the scene are reached
    // too. Ones created after the call are not affected by it.
    for (const Ref<AIController>& autopilot : Scenes::FindAll<AIController>(Search::IncludeInactive)) {
        autopilot->SetEnabled(enabled);
    }
}

void DebugSheet::Build() {
    const Page& page = pages.at(current);
    title->SetText(page.title);
    backButton->SetActive(!trail.empty());
    list->content->node->DestroyChildren();
    // The line rows were children of the list and have just been destroyed, so their references
    // and the remembered text must go too, or FillLines could take them for still being on show.
    lineRows.clear();
    shownLines.clear();
    for (size_t i = 0; i < page.entries.size(); ++i) {
        const Entry& entry = page.entries[i];
        if (entry.kind == Entry::Kind::Link) {
            const Ref<Node> row = Instantiate(linkTemplate, list->content->node);
            row->GetInChildren<Text>()->SetText(entry.title);
            // Copied out because the handler outlives this loop, and a reference to the entry
            // would not survive growth of the vectors.
            const int target = entry.target;
            row->GetInChildren<Button>()->onClick.Connect(this, [this, target] { ShowPage(target); });
            row->SetActive(true);
        } else {
            const Ref<Node> row = Instantiate(switchTemplate, list->content->node);
            row->GetInChildren<Text>()->SetText(entry.title);
            const Ref<Toggle> toggle = row->GetInChildren<Toggle>();
            // Drawing the stored state must not count as a press, or each redraw would run the
            // switch's action.
            toggle->SetOnWithoutNotify(entry.on);
            const int page = current;
            // Finds the entry again by page and position, and stores the new state so that the
            // next Build draws the switch as it was left.
            toggle->onValueChanged.Connect(this, [this, page, i](bool on) {
                Entry& changed = pages.at(page).entries.at(i);
                changed.on = on;
                if (changed.changed) changed.changed(on);
            });
            row->SetActive(true);
        }
    }
    FillLines();
}

void DebugSheet::FillLines() {
    // Noted before the early return, so a page whose lines have not changed also waits the full
    // interval.
    refreshedAt = Time::RealNow();
    const Page& page = pages.at(current);
    std::vector<std::string> lines = page.refresh ? page.refresh() : std::vector<std::string>();
    // Unchanged lines keep their rows, which spares destroying and creating them at every refresh.
    if (lines == shownLines && Count(lineRows) == Count(lines)) return;
    for (const Ref<Node>& row : lineRows) Destroy(row);
    lineRows.clear();
    for (const std::string& line : lines) {
        const Ref<Node> row = Instantiate(lineTemplate, list->content->node);
        row->GetInChildren<Text>()->SetText(line);
        row->SetActive(true);
        lineRows.push_back(row);
    }
    shownLines = std::move(lines);
}

QM_REGISTER(DebugSheet);

}  // namespace qm
