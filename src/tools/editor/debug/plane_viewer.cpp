/*
 * Steps through two separate lists of planes, with an index in each for the one on show. OnCreate
 * prepares every plane and switches it off, and OnStart then shows the first pair. A step hides
 * the current plane, moves the index round and shows the next. Disabling the viewer hides both
 * planes and stops their fire, and enabling it again brings the same two back.
 */
#include "tools/editor/debug/plane_viewer.h"

#include "battle/player/player.h"
#include "engine/ui/text.h"
#include "tools/editor/widgets/editor_widgets.h"

namespace qm {

QM_REGISTER(DemoEnemy);

int StepRound(int index, int step, int count) {
    if (count <= 0) return 0;
    // In C++ the remainder of a negative number is negative, hence the added count. From index 0
    // of 5, a step of -1 gives -1, then 4; from index 4, a step of 1 gives 0.
    return ((index + step) % count + count) % count;
}

void DemoEnemy::Describe(Fields& fields) {
    fields.Add("planes", planes);
    fields.Add("players", players);
    fields.Add("currentIndexE", currentIndexE);
    fields.Add("currentIndexP", currentIndexP);
    fields.Add("nameText", nameText);
    fields.Operation("NextE", &DemoEnemy::NextE);
    fields.Operation("PrevE", &DemoEnemy::PrevE);
    fields.Operation("NextP", &DemoEnemy::NextP);
    fields.Operation("PrevP", &DemoEnemy::PrevP);
}

void DemoEnemy::OnCreate() {
    std::vector<Ref<Node>> shown;
    for (const Ref<Airplane>& plane : planes) shown.push_back(plane->node);
    for (const Ref<Player>& player : players) shown.push_back(player->node);
    for (const Ref<Node>& plane : shown) {
        PutOnShow(*plane);
        plane->SetActive(false);
    }
}

void DemoEnemy::OnStart() {
    started = true;
    ShowEnemy();
    ShowPlayer();
}

void DemoEnemy::OnEnable() {
    // An enable that comes before OnStart is passed over, and OnStart does the first showing
    // itself.
    if (!started) return;
    ShowEnemy();
    ShowPlayer();
}

void DemoEnemy::OnDisable() {
    HideEnemy();
    HidePlayer();
}

void DemoEnemy::HideEnemy() {
    // The index is a described field and may hold a number outside the list; then there is nothing
    // to hide. The next step brings it back into range: 9 in a list of 5, stepped by 1, becomes 0.
    if (currentIndexE < 0 || currentIndexE >= Count(planes)) return;
    planes[currentIndexE]->node->SetActive(false);
    planes[currentIndexE]->CeaseFire();
}

void DemoEnemy::HidePlayer() {
    if (currentIndexP < 0 || currentIndexP >= Count(players)) return;
    players[currentIndexP]->node->SetActive(false);
    players[currentIndexP]->CeaseFire();
}

void DemoEnemy::ShowEnemy() {
    if (currentIndexE < 0 || currentIndexE >= Count(planes)) return;
    const Ref<Airplane>& plane = planes[currentIndexE];
    plane->node->SetActive(true);
    plane->Fire(false);
    if (nameText) nameText->SetText(plane->node->name);
}

void DemoEnemy::ShowPlayer() {
    if (currentIndexP < 0 || currentIndexP >= Count(players)) return;
    players[currentIndexP]->node->SetActive(true);
    players[currentIndexP]->Fire(false);
}

void DemoEnemy::StepEnemy(int step) {
    if (planes.empty()) return;
    HideEnemy();
    // Only the enemy's name is displayed, so StepPlayer has no text to clear.
    if (nameText) nameText->SetText("");
    currentIndexE = StepRound(currentIndexE, step, Count(planes));
    ShowEnemy();
}

void DemoEnemy::StepPlayer(int step) {
    if (players.empty()) return;
    HidePlayer();
    currentIndexP = StepRound(currentIndexP, step, Count(players));
    ShowPlayer();
}

}  // namespace qm
