/*
 * Scripts the first flight. The plane's fly-in hands over to the steering lesson, whose first
 * touch calls StartBattle: it gives the sub-weapon, starts the stage and runs TeachPets alongside
 * the fight. The skill lesson waits for the button's cooldown, stops time in BeginUseSkill and is
 * released by the click that calls UseSkill. The battle's end, a skip and the Back operation all
 * leave through Back.
 */
#include "battle/flow/practice/tutorial_controller.h"

#include "battle/flow/background/full_width_scroller.h"
#include "battle/flow/game_controller.h"
#include "battle/flow/hud/progress_button.h"
#include "battle/flow/practice/steering_lesson.h"
#include "battle/player/pets/pet.h"
#include "battle/player/player.h"
#include "battle/player/player_controller.h"
#include "battle/player/sub_weapon.h"
#include "core/popups/ui_controller.h"
#include "data/data_manager.h"
#include "data/devices/device_data.h"
#include "data/planes/pet_data.h"
#include "data/player_prefs_manager.h"
#include "engine/animation/skeleton.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "services/ads_analytics/analytics/game_analytics.h"
#include "services/ads_analytics/analytics/game_analytics_i.h"

namespace qm {
namespace {

constexpr int kPlane = 0;
constexpr int kPlaneLevel = 49;
constexpr float kWindDownSeconds = 2;

constexpr int kSubWeapon = 1;
constexpr int kSubWeaponLevel = 2;
constexpr float kFirstChargeSeconds = 40;
constexpr float kChargeSeconds = 100;

constexpr float kPetLessonTime = 16;
constexpr float kPetTypingSeconds = 2;
constexpr float kPetGlideSeconds = 2.5f;
constexpr float kPetGlideSpeed = 7;
constexpr int kPetLessonSortingOrder = 14;
constexpr Vec2 kPetEntry{0, 6};
constexpr std::array kPets{4, 6};
constexpr std::array kPetPlaces{Vec2(-0.7f, -0.5f), Vec2(0.7f, -0.5f)};

const StageDiff& Stage() {
    return DataManager::Instance().tutorialStage->diffs.at(0);
}

}  // namespace

QM_REGISTER(TutorialController);

void TutorialController::Describe(Fields& fields) {
    MainPlaySceneController::Describe(fields);
    fields.Require("steeringLesson", steeringLesson);
    fields.Require("useSkillTutorial", useSkillTutorial);
    fields.Require("petMoveTutorial", petMoveTutorial);
    fields.Require("fxButton", fxButton);
    fields.Require("pausePopUp", pausePopUp);
    fields.Require("skillButtonPrefab", skillButtonPrefab);
    fields.Require("skillPanel", skillPanel);
    fields.Operation("SkipTutorial", &TutorialController::SkipTutorial);
    fields.Operation("Back", &TutorialController::Back);
}

void TutorialController::OnCreate() {
    MainPlaySceneController::OnCreate();
    PreparePractice(Stage(), kPlane, kPlaneLevel);
    GameAnalytics::LogTutorialBegin();
}

void TutorialController::OnUpdate() {
    // Counts from StartBattle, so a skip during the steering lesson is logged with 0 seconds.
    if (startGame) time += Time::Delta();
    // The base class ignores the back key during a tutorial battle, so this scene asks for it
    // itself.
    if (PlayerPrefsManager::isEscape()) PauseGame();
}

void TutorialController::PauseGame() {
    Time::SetScale(0);
    // Pausing again while the popup is up only keeps time stopped.
    if (!pausePopUp->node->IsActive()) pausePopUp->Show();
}

// ---- The lessons

bool TutorialController::BeginMovePlayerTutorial(Ref<Player> plane) {
    player = plane;
    steeringLesson->Begin(plane, {this, &TutorialController::StartBattle});
    return true;
}

void TutorialController::StartBattle() {
    GiveSubWeapon();
    StartStage(Stage());
    startGame = true;
    Run(TeachPets());
}

void TutorialController::GiveSubWeapon() {
    const SubWeaponData& data = *DataManager::Instance().subWeapons.at(kSubWeapon);
    const auto weapon =
        SubWeapon::Of(data)->GetPooledInstance<SubWeapon>(player->node->Position(), player->node);
    weapon->SetUpConfig(kSubWeaponLevel, data, 0, DeviceGrade::Common);
    buttonSkill = Instantiate(skillButtonPrefab, skillPanel);
    buttonSkill->image->SetPicture(data.skillIcon ? data.skillIcon : data.thumbnail);
    buttonSkill->onClick.Connect(weapon, [this, weapon] { UseSkill(*weapon); });
    // The first cooldown is the shorter one, 40 seconds, and runs out well after the pet lesson,
    // which is over about 20 seconds in.
    buttonSkill->ActiveAfter(kFirstChargeSeconds);
}

void TutorialController::BeginUseSkill() {
    // Runs at the end of every cooldown, so the lesson comes back after each use. It must not stop
    // time unless the button can be pressed, as the click on it sets the scale back to 1.
    if (gameController->gameEnded() || !buttonSkill || !buttonSkill->interactable()) return;
    fxButton->SetActive(true);
    useSkillTutorial->SetActive(true);
    Time::SetScale(0);
}

void TutorialController::UseSkill(SubWeapon& weapon) {
    weapon.Fire();
    // The cooldown counts scaled time, so it only gets going once the scale is back at 1 below.
    buttonSkill->ActiveAfter(kChargeSeconds);
    useSkillTutorial->SetActive(false);
    fxButton->SetActive(false);
    Time::SetScale(1);
}

Routine TutorialController::TeachPets() {
    // In scaled time from the start of the battle: hint at 16 seconds, pets at 17, in place by
    // 19.5, firing again at 20.
    co_await Seconds(kPetLessonTime);
    ShowHint(petMoveTutorial, kPetTypingSeconds);
    gameController->background->StopScrollMap();
    player->CeaseFire();
    co_await Seconds(1);

    const std::array pets{CreatePet(kPets[0], 0), CreatePet(kPets[1], 1)};
    player->pets.assign(pets.begin(), pets.end());
    for (float glided = 0; glided < kPetGlideSeconds; glided += Time::Delta()) {
        for (const Ref<Pet>& pet : pets) {
            // The place is worked out anew in each frame because the plane may still be moving. At
            // 7 units a second, the pets can cover up to about 17.5 units in the 2.5 seconds.
            const Vec2 place = player->node->Position() + kPetPlaces.at(pet->slotIndex);
            pet->node->SetPosition(MoveTowards(pet->node->Position(), place, kPetGlideSpeed * Time::Delta()));
        }
        co_await NextFrame();
    }
    for (const Ref<Pet>& pet : pets) {
        pet->host = player->node;
        pet->present = false;
        pet->isGamePlay = true;
    }
    co_await Seconds(0.5f);
    petMoveTutorial->SetActive(false);
    for (const Ref<Pet>& pet : pets) ShowAboveHint(*pet, false);
    player->Fire(false);
    gameController->background->ContinueScrollMap();
}

Ref<Pet> TutorialController::CreatePet(int index, int slot) {
    const PetData& data = *DataManager::Instance().pets.at(index);
    const Ref<Pet> pet = data.planePrefab->Get<Pet>()->GetPooledInstance<Pet>(kPetEntry);
    pet->SetUpPet(data, PlayerPrefsManager::petDataList().at(index), 0);
    if (pet->skeletonAnimatorPlane) pet->skeletonAnimatorPlane->SetAlpha(1);
    ShowAboveHint(*pet, true);
    // The glide looks up kPetPlaces by this slot, and that array has two entries, so a slot must
    // be 0 or 1.
    pet->slotIndex = slot;
    return pet;
}

// While the lesson introduces them, the pets are drawn over its hint.
void TutorialController::ShowAboveHint(Pet& pet, bool above) {
    if (!pet.renderer) return;
    pet.renderer->SetSortingLayer(above ? SortingLayer::UI : SortingLayer::Player);
    pet.renderer->SetSortingOrder(above ? kPetLessonSortingOrder : 0);
}

// ---- Leaving

Routine TutorialController::Finish() {
    // Real seconds pass even if time is stopped, so a pause does not hold up the wind-down.
    co_await RealSeconds(kWindDownSeconds);
    gameController->playerController->OnGameFinish();
    co_await RealSeconds(kWindDownSeconds);
    co_await FlyOut();
    Back();
}

void TutorialController::SkipTutorial() {
    GameAnalyticsI::LogSkipTutorial(time);
    Back();
}

void TutorialController::Back() {
    // Every way out sets this, so even a skipped tutorial ends the first run.
    PlayerPrefsManager::firstRun.SetToNow();
    QuickGoToScreen(QuickViewScreen::Menu);
}

}  // namespace qm
