/*
 * Edits the rules of one class in one difficulty of the stage, as rows of fields with pop-up
 * pickers for waves and enemies. The drop-downs choose the class table, and InitWaveDDA destroys
 * the rows and makes them again from it. The five number fields write straight into the shared
 * rule record, while picked waves and enemies stay in the row until SaveData. The editor's list of
 * free waves is shared by the rows: picking a wave moves it from there to the row. Widgets are
 * mostly set without notifying, because their handlers change data.
 */
#include "tools/editor/adjustment/dda_controller_test.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/text/localization.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "tools/editor/adjustment/adjustment_rules.h"
#include "tools/editor/hub/test_scene.h"
#include "tools/editor/panels/status_line.h"
#include "tools/editor/widgets/number_fields.h"
#include "tools/editor/spawners/spawner_fields.h"

namespace qm {

namespace Numbers = EditorNumbers;

namespace {


// Keeps a list ascending and without duplicates: adding 2 to {1, 3} gives {1, 2, 3}, and adding 3
// again changes nothing.
void AddSorted(std::vector<int>& list, int value) {
    if (std::ranges::find(list, value) == list.end()) list.push_back(value);
    std::ranges::sort(list);
}

void Remove(std::vector<int>& list, int value) {
    std::erase(list, value);
}

}  // namespace

QM_REGISTER(DDAPickItem);
QM_REGISTER(WaveDDA);
QM_REGISTER(DDAControllerTest);

// ---- A picker's entry

void DDAPickItem::Describe(Fields& fields) {
    fields.Require("toggle", toggle);
    fields.Require("label", label);
}

void DDAPickItem::Init(int number, bool ticked, std::function<void(int, bool)> changed) {
    value = number;
    label->SetText(Numbers::Show(number));
    // The tick is set silently and the old listeners are dropped before the new one is connected,
    // so filling an entry does not report a change and a second Init does not report twice.
    toggle->SetOnWithoutNotify(ticked);
    toggle->onValueChanged.Clear();
    toggle->onValueChanged.Connect(this, [number, changed](bool on) { changed(number, on); });
}

// ---- A rule's row

void WaveDDA::Describe(Fields& fields) {
    fields.Require("hp", hp);
    fields.Require("speedBullet", speedBullet);
    fields.Require("dam", dam);
    fields.Require("bulletLevel", bulletLevel);
    fields.Require("concurrentBullet", concurrentBullet);
    fields.Require("txtWave", txtWave);
    fields.Require("inputEnemy", inputEnemy);
    fields.Require("waveContent", waveContent);
    fields.Require("txtDDA", txtDDA);
    fields.Require("txtStatus", txtStatus);
    fields.Require("objLstEnemy", objLstEnemy);
    fields.Require("contentLstEnemy", contentLstEnemy);
    fields.Require("enemyItem", enemyItem);
    fields.Require("checkAll", checkAll);
    fields.Operation("SaveData", &WaveDDA::SaveData);
    fields.Operation("DeleteWaveDDA", &WaveDDA::DeleteWaveDDA);
    fields.Operation("HideOrShowDDA", &WaveDDA::HideOrShowDDA);
    fields.Operation("ShowWaveSelect", &WaveDDA::ShowWaveSelect);
    fields.Operation("ShowIDEnemy", &WaveDDA::ShowIDEnemy);
    fields.Operation("ClosePopupEnemies", &WaveDDA::ClosePopupEnemies);
}

void WaveDDA::OnCreate() {
    // The five values are written into the rule as they are typed; nonsense changes nothing.
    const auto live = [this](const Ref<InputField>& field, auto store) {
        // The handler looks up waveInfo when the edit ends, not when it is connected. It can
        // therefore be connected before InitContent has given the row a rule, and it follows the
        // row if the rule is replaced.
        field->onEndEdit.Connect(this, [this, store](const std::string& text) {
            if (waveInfo) store(*waveInfo, text);
        });
    };
    live(hp, [](DDAWaveInfo& rule, const std::string& text) {
        Log::Info("waveInfo.hpPercent {}", rule.hpPercent);
        if (const auto value = Numbers::ReadFloat(text)) rule.hpPercent = *value;
    });
    live(dam, [](DDAWaveInfo& rule, const std::string& text) {
        if (const auto value = Numbers::ReadFloat(text)) rule.damPercent = *value;
    });
    live(speedBullet, [](DDAWaveInfo& rule, const std::string& text) {
        if (const auto value = Numbers::ReadFloat(text)) rule.speedBulletPercent = *value;
    });
    live(concurrentBullet, [](DDAWaveInfo& rule, const std::string& text) {
        if (const auto value = Numbers::ReadFloat(text)) rule.concurrentBulletPercent = *value;
    });
    live(bulletLevel, [](DDAWaveInfo& rule, const std::string& text) {
        // The level replaces a gun's fan, bounded as the gun editor bounds it.
        const auto value = Numbers::ReadInt(text);
        if (value && *value <= spawner_form::kMostAtOnce) rule.bulletLevel = *value;
    });
    checkAll->onValueChanged.Connect(this, [this](bool on) { SelectedAllEnemy(on); });
}

// Fills the row from its rule. The owner must be set first, and its list of free waves must
// already be filled, since the row takes its own waves out of it: with waves 0 to 4 free, a rule
// on {1, 3} leaves 0, 2, 4 for the other rows.
void WaveDDA::InitContent(std::shared_ptr<DDAWaveInfo> rule, int index) {
    waveInfo = std::move(rule);
    Numbers::Put(*hp, waveInfo->hpPercent);
    Numbers::Put(*speedBullet, waveInfo->speedBulletPercent);
    Numbers::Put(*dam, waveInfo->damPercent);
    Numbers::Put(*bulletLevel, waveInfo->bulletLevel);
    Numbers::Put(*concurrentBullet, waveInfo->concurrentBulletPercent);
    txtDDA->SetText(Format("DDA {0}", index));
    idWave = index;
    selectedWaves.clear();
    for (const int wave : waveInfo->waveIndex) {
        selectedWaves.push_back(wave);
        Remove(owner->waves, wave);
    }
    txtWave->SetTextWithoutNotify(adjustment::ListText(selectedWaves));
    selectedEnemies = waveInfo->enemyId;
    inputEnemy->SetTextWithoutNotify(adjustment::ListText(selectedEnemies));
    HideInfoDDA();
    // The difficulty and class are remembered along with the rule's index, since the row later
    // finds its rule in the stage by these three numbers and not by waveInfo.
    diff = owner->DifficultySelection();
    classUser = owner->ClassSelection();
}

void WaveDDA::SaveData() {
    // Tested ahead of SaveRule so that the row itself can show the message. The rule and the row
    // stay as they are.
    if (Numbers::IsBlank(txtWave->text()) || Numbers::IsBlank(inputEnemy->text())) return ShowStatus("editor_dda_save_fail");
    classUser = owner->ClassSelection();
    StageData& stage = owner->stageDataForEdit();
    if (diff >= Count(stage.diffs) || classUser >= Count(stage.diffs[diff].dDADatas)) return;
    DDAData& table = *stage.diffs[diff].dDADatas[classUser];
    if (idWave >= Count(table.waveInfos)) return;
    const adjustment::SaveResult result = adjustment::SaveRule(
        *table.waveInfos[idWave], {hp->text(), speedBullet->text(), dam->text(), bulletLevel->text(),
                                   concurrentBullet->text(), txtWave->text(), inputEnemy->text()});
    if (result != adjustment::SaveResult::Saved) return;
    // The rows are made again, for the free waves have changed; the editor says it went well.
    owner->InitWaveDDA();
    owner->ShowStatus("editor_dda_save_complete");
}

// Takes the rule out of the class table and has all rows made again, because each row holds its
// rule's index: with three rules, deleting index 1 turns the old index 2 into 1. The new rows also
// work out the free waves afresh, which releases those of the deleted rule.
void WaveDDA::DeleteWaveDDA() {
    StageData& stage = owner->stageDataForEdit();
    if (diff >= Count(stage.diffs) || classUser >= Count(stage.diffs[diff].dDADatas)) return;
    DDAData& table = *stage.diffs[diff].dDADatas[classUser];
    if (idWave >= Count(table.waveInfos)) return;
    // The list is copied, cut and put back whole into the class record. Difficulties that share
    // this record through CloneDiff lose the rule too.
    std::vector<std::shared_ptr<DDAWaveInfo>> rules = table.waveInfos.items();
    rules.erase(rules.begin() + idWave);
    table.waveInfos = SharedList(std::move(rules));
    owner->InitWaveDDA();
}

void WaveDDA::HideInfoDDA() {
    hide = true;
    waveContent->SetActive(false);
}

void WaveDDA::ShowInfoDDA() {
    hide = false;
    waveContent->SetActive(true);
}

void WaveDDA::HideOrShowDDA() {
    hide ? ShowInfoDDA() : HideInfoDDA();
}

void WaveDDA::ShowWaveSelect() {
    owner->OpenWavePicker(this);
}

void WaveDDA::SelectedAllWave(bool on) {
    if (on) {
        // Walks a copy, since Remove shortens owner->waves inside the loop and would upset an
        // iteration over the list itself.
        for (const int wave : std::vector<int>(owner->waves)) {
            AddSorted(selectedWaves, wave);
            Remove(owner->waves, wave);
        }
    } else {
        // Unticking gives the row's waves back to the editor's free list, so that other rows can
        // pick them.
        for (const int wave : std::vector<int>(selectedWaves)) AddSorted(owner->waves, wave);
        selectedWaves.clear();
    }
    Log::Info("sellect");
    Rewrite();
}

// Lists the enemies of the waves picked in the row at this moment, saved or not, and ticks those
// the row has already selected. The entries are made again at each opening, because the wave
// selection may have changed since the last one.
void WaveDDA::ShowIDEnemy() {
    objLstEnemy->SetActive(true);
    const StageData& stage = owner->stageDataForEdit();
    enemies = diff < Count(stage.diffs) ? adjustment::EnemyIdsOfWaves(stage.diffs[diff], selectedWaves)
                                        : std::vector<int>();
    for (const Ref<DDAPickItem>& row : enemyRows) {
        if (row) Destroy(row->node);
    }
    enemyRows.clear();
    for (const int id : enemies) {
        Log::Info("idE {}", id);
        const Ref<DDAPickItem> row = Instantiate(enemyItem, contentLstEnemy);
        const bool ticked = std::ranges::find(selectedEnemies, id) != selectedEnemies.end();
        row->Init(id, ticked, [this](int number, bool on) { UpdateSelectedEnemies(number, on); });
        row->node->SetActive(true);
        enemyRows.push_back(row);
    }
    checkAll->SetOnWithoutNotify(enemies.size() == selectedEnemies.size());
}

void WaveDDA::SelectedAllEnemy(bool on) {
    for (const Ref<DDAPickItem>& row : enemyRows) {
        // Set silently, as the entry's own handler would otherwise call UpdateSelectedEnemies and
        // rewrite the text once per entry. The selection is changed by the next line instead. Ids
        // that are not among the listed entries keep their state.
        row->toggle->SetOnWithoutNotify(on);
        on ? AddSorted(selectedEnemies, row->number()) : Remove(selectedEnemies, row->number());
    }
    inputEnemy->SetTextWithoutNotify(adjustment::ListText(selectedEnemies));
}

void WaveDDA::ClosePopupEnemies() {
    objLstEnemy->SetActive(false);
}

// Moves one wave between the row's selection and the editor's free waves. Both sides must change
// together, or the wave would be offered to two rows or to none.
void WaveDDA::UpdateSelectedWaves(int wave, bool on) {
    if (on) {
        AddSorted(selectedWaves, wave);
        Remove(owner->waves, wave);
    } else {
        Remove(selectedWaves, wave);
        AddSorted(owner->waves, wave);
    }
    Rewrite();
}

void WaveDDA::UpdateSelectedEnemies(int id, bool on) {
    on ? AddSorted(selectedEnemies, id) : Remove(selectedEnemies, id);
    inputEnemy->SetTextWithoutNotify(adjustment::ListText(selectedEnemies));
}

// Updates only the row's text. The rule's own waveIndex changes when SaveData reads this text
// back.
void WaveDDA::Rewrite() {
    std::ranges::sort(selectedWaves);
    txtWave->SetTextWithoutNotify(adjustment::ListText(selectedWaves));
}

void WaveDDA::ShowStatus(const std::string& term) {
    status_line::Show(*this, txtStatus, term);
}

// ---- The editor

void DDAControllerTest::Describe(Fields& fields) {
    EditorPanel::Describe(fields);
    fields.Require("objDDA", objDDA);
    fields.Require("waveDDA", waveDDA);
    fields.Require("contentDDA", contentDDA);
    fields.Require("dropMenu", dropMenu);
    fields.Require("dropDiff", dropDiff);
    fields.Require("choiceDiffClone", choiceDiffClone);
    fields.Require("fileName", fileName);
    fields.Require("waveSelect", waveSelect);
    fields.Require("contentWaveSelect", contentWaveSelect);
    fields.Require("waveItem", waveItem);
    fields.Require("btnSelectAllWave", btnSelectAllWave);
    fields.Require("txtStatus", txtStatus);
    fields.Require("checkApply", checkApply);
    fields.Add("noRules", noRules);
    fields.Operation("InitClassNewUser", &DDAControllerTest::InitClassNewUser);
    fields.Operation("InitWaveDDA", &DDAControllerTest::InitWaveDDA);
    fields.Operation("InsertClassUser", &DDAControllerTest::InsertClassUser);
    fields.Operation("InsertDDA", &DDAControllerTest::InsertDDA);
    fields.Operation("CloneDiff", &DDAControllerTest::CloneDiff);
    fields.Operation("ClearClassUser", &DDAControllerTest::ClearClassUser);
    fields.Operation("SaveFile", &DDAControllerTest::SaveFile);
    fields.Operation("SaveDataForEdit", &DDAControllerTest::SaveDataForEdit);
    fields.Operation("CloseDDA", &DDAControllerTest::CloseDDA);
    fields.Operation("CloseWaveSelected", &DDAControllerTest::CloseWaveSelected);
}

void DDAControllerTest::OnCreate() {
    EditorPanel::OnCreate();
    instance = this;
    dropDiff->onValueChanged.Connect(this, [this](int index) { ChangeDiff(index); });
    dropMenu->onValueChanged.Connect(this, [this](int) { InitWaveDDA(); });
    choiceDiffClone->onValueChanged.Connect(this, [this](int target) {
        const StageData& stage = stageDataForEdit();
        // Silent, because a notified change would run CheckApplyDDA and flip the flag of the
        // difficulty that was just chosen as target.
        checkApply->SetOnWithoutNotify(target < Count(stage.diffs) && stage.diffs[target].applyDDA);
    });
    checkApply->onValueChanged.Connect(this, [this](bool) { CheckApplyDDA(); });
    btnSelectAllWave->onValueChanged.Connect(this, [this](bool on) { SelectAllWaves(on); });
}

void DDAControllerTest::Redraw() {
    std::vector<std::string> names = Scene->DifficultyDropdown->options();
    dropDiff->SetOptions(std::move(names));
    // The difficulty has to be set before the calls below, which read it from dropDiff. It is set
    // silently, so ChangeDiff does not build the rows an extra time.
    dropDiff->SetValueWithoutNotify(Scene->DifficultyIndex());
    // Comes before InitWaveDDA, since it creates missing classes and fills the class drop-down
    // from which the shown table is chosen.
    InitClassNewUser();
    InitWaveDDA();
    UpdateDropDiffCloneDDA();
}

StageData& DDAControllerTest::stageDataForEdit() const {
    return *Scene->EditingData;
}

int DDAControllerTest::DifficultySelection() const {
    return dropDiff->value();
}

int DDAControllerTest::ClassSelection() const {
    return dropMenu->value();
}

// The class table picked by the two drop-downs, or null when either selection lies outside the
// stage's lists. The pointer is borrowed from the stage, so it should not be kept after the class
// list changes.
DDAData* DDAControllerTest::ShownClass() const {
    StageData& stage = stageDataForEdit();
    const int d = DifficultySelection(), c = ClassSelection();
    if (d < 0 || d >= Count(stage.diffs) || c < 0 || c >= Count(stage.diffs[d].dDADatas)) return nullptr;
    return stage.diffs[d].dDADatas[c].get();
}

void DDAControllerTest::InitClassNewUser() {
    StageData& stage = stageDataForEdit();
    const int d = DifficultySelection();
    if (d < 0 || d >= Count(stage.diffs)) return dropMenu->SetOptions({});
    Log::Info("count {}", stage.diffs[d].dDADatas.size());
    if (adjustment::EnsureClasses(stage.diffs[d])) Log::Info("ssss");
    // Read before the options are replaced and put back afterwards, so the chosen class survives a
    // redraw.
    const int chosen = dropMenu->value();
    dropMenu->SetOptions(adjustment::ClassLabels(Count(stage.diffs[d].dDADatas)));
    dropMenu->SetValueWithoutNotify(chosen);
}

void DDAControllerTest::MakeRow(std::shared_ptr<DDAWaveInfo> rule, int index) {
    const Ref<WaveDDA> row = Instantiate(waveDDA, contentDDA);
    // Must precede InitContent, which reads the selections and the free waves through owner.
    row->owner = this;
    row->InitContent(std::move(rule), index);
    row->node->SetActive(true);
    rows.push_back(row);
    ShowNoRules();
}

void DDAControllerTest::ShowNoRules() {
    if (noRules) noRules->SetActive(rows.empty());
}

// Rebuilds the rows from the stage data. Texts and picks that were not yet written to a rule are
// lost, and the wave picker is closed because it belongs to one of the old rows.
void DDAControllerTest::InitWaveDDA() {
    for (const Ref<WaveDDA>& row : rows) {
        if (row) Destroy(row->node);
    }
    rows.clear();
    ShowNoRules();
    waveSelect->SetActive(false);
    const StageData& stage = stageDataForEdit();
    const int d = DifficultySelection();
    // The free waves are made afresh even for a class without rules, so that no picker shows an old list.
    waves = d >= 0 && d < Count(stage.diffs) ? adjustment::FreeWaves(nullptr, Count(stage.diffs[d].waves))
                                             : std::vector<int>();
    DDAData* table = ShownClass();
    if (!table) return;
    // Copies pointers only, so the rows edit the very rules that the stage holds.
    dDAWaveInfos = table->waveInfos.items();
    Log::Info("dDACount{}", dDAWaveInfos.size());
    for (int r = 0; r < Count(dDAWaveInfos); ++r) MakeRow(dDAWaveInfos[r], r);
}

void DDAControllerTest::UpdateDropDiffCloneDDA() {
    const std::vector<std::string>& names = dropDiff->options();
    std::vector<std::string> targets;
    // Offers at most the first three difficulties as targets, and fewer when there are fewer
    // names.
    for (int i = 0; i < 3 && i < Count(names); ++i) targets.push_back("Clone " + names[i]);
    const int chosen = choiceDiffClone->value();
    choiceDiffClone->SetOptions(std::move(targets));
    choiceDiffClone->SetValueWithoutNotify(chosen);
    const StageData& stage = stageDataForEdit();
    const int t = choiceDiffClone->value();
    checkApply->SetOnWithoutNotify(t < Count(stage.diffs) && stage.diffs[t].applyDDA);
}

// The class drop-down is left alone, so the class with the same index is shown in the new
// difficulty.
void DDAControllerTest::ChangeDiff(int /*index*/) {
    InitWaveDDA();
    UpdateDropDiffCloneDDA();
}

void DDAControllerTest::InsertClassUser() {
    StageData& stage = stageDataForEdit();
    const int d = DifficultySelection();
    if (d < 0 || d >= Count(stage.diffs)) return;
    const int v = ClassSelection();
    std::vector<std::string> labels = dropMenu->options();
    labels.push_back(Format("Class user{0}", v + 1));
    dropMenu->SetOptions(std::move(labels));
    adjustment::InsertClass(stage.diffs[d]);
    dropMenu->SetValueWithoutNotify(v + 1);
    // The class was selected silently, so its rows have to be built by hand.
    InitWaveDDA();
}

// Adds a rule to the shown class and a row at the end: after three rules, the new row has index 3.
// The rule is in the stage at once, before any SaveData. The other rows are not made again, so
// their unsaved input stays.
void DDAControllerTest::InsertDDA() {
    DDAData* table = ShownClass();
    if (!table) return;
    std::vector<std::shared_ptr<DDAWaveInfo>> rules = table->waveInfos.items();
    rules.push_back(std::make_shared<DDAWaveInfo>());
    table->waveInfos = SharedList(rules);
    dDAWaveInfos = rules;
    MakeRow(rules.back(), Count(rules) - 1);
}

// Gives the shown difficulty's class table to the one chosen in choiceDiffClone. Both then hold
// the same class records, so a later edit of a rule shows in both. The rows need no rebuild, as
// the shown difficulty is only the source.
void DDAControllerTest::CloneDiff() {
    StageData& stage = stageDataForEdit();
    const int t = choiceDiffClone->value(), d = DifficultySelection();
    if (t < 0 || t >= Count(stage.diffs) || d < 0 || d >= Count(stage.diffs)) return;
    adjustment::ShareClassTable(stage, d, t);
    ShowStatus("editor_dda_clone_finish");
}

// The class index comes from the shown class, but the difficulty is the clone target: target 2 and
// class 4 empty class 4 of difficulty 2. The class itself stays, without rules.
void DDAControllerTest::ClearClassUser() {
    StageData& stage = stageDataForEdit();
    const int t = choiceDiffClone->value(), c = ClassSelection();
    if (t < 0 || t >= Count(stage.diffs) || c < 0 || c >= Count(stage.diffs[t].dDADatas)) return;
    stage.diffs[t].dDADatas[c]->waveInfos = SharedList<std::shared_ptr<DDAWaveInfo>>();
    // The target may be the shown difficulty or share its class records, so the rows are made
    // again in any case.
    InitWaveDDA();
    ShowStatus("editor_dda_clear_complete");
}

// Flips the stored flag instead of copying the checkbox, then sets the box to match. This relies
// on the box being set silently everywhere else, so that one call stands for one click.
void DDAControllerTest::CheckApplyDDA() {
    StageData& stage = stageDataForEdit();
    const int t = choiceDiffClone->value();
    if (t < 0 || t >= Count(stage.diffs)) return;
    stage.diffs[t].applyDDA = !stage.diffs[t].applyDDA;
    checkApply->SetOnWithoutNotify(stage.diffs[t].applyDDA);
}

void DDAControllerTest::SaveFile() {
    Scene->SaveCampaignFile(fileName->text());
}

void DDAControllerTest::CloseDDA() {
    objDDA->SetActive(false);
}

void DDAControllerTest::CloseWaveSelected() {
    waveSelect->SetActive(false);
}

// Shows the row's own waves ticked, then the free ones unticked: a row with {1, 3} and free waves
// 0, 2, 4 lists 1, 3, 0, 2, 4. Waves held by other rows do not appear.
void DDAControllerTest::OpenWavePicker(Ref<WaveDDA> row) {
    waveSelect->SetActive(true);
    for (const Ref<DDAPickItem>& item : waveRows) {
        if (item) Destroy(item->node);
    }
    waveRows.clear();
    std::ranges::sort(row->selectedWaves);
    const auto add = [&](int wave, bool ticked) {
        const Ref<DDAPickItem> item = Instantiate(waveItem, contentWaveSelect);
        item->Init(wave, ticked, [row](int number, bool on) {
            // The entry keeps the row it was made for, and the test covers a row destroyed by a
            // rebuild while its entries still exist.
            if (row) row->UpdateSelectedWaves(number, on);
        });
        item->node->SetActive(true);
        waveRows.push_back(item);
    };
    for (const int wave : row->selectedWaves) add(wave, true);
    for (const int wave : waves) add(wave, false);
    // No free wave means that each listed entry is ticked, so the select-all box starts ticked
    // too.
    btnSelectAllWave->SetOnWithoutNotify(waves.empty());
    idSelect = row;
}

void DDAControllerTest::SelectAllWaves(bool on) {
    if (!idSelect) return;
    // The entries are ticked silently, and SelectedAllWave then moves the waves in one go.
    // Notified entries would each call UpdateSelectedWaves and rewrite the row's text.
    for (const Ref<DDAPickItem>& item : waveRows) item->toggle->SetOnWithoutNotify(on);
    idSelect->SelectedAllWave(on);
}

void DDAControllerTest::ShowStatus(const std::string& term) {
    status_line::Show(*this, txtStatus, term);
}

}  // namespace qm
