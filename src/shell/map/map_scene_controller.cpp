/*
 * Builds the campaign map once and refreshes it at each opening. OnCreate turns the route's
 * anchors into level nodes joined by lines; OnView then marks the viewed level, places or flies
 * the plane, and updates the stars, the star box and the gift. A tap goes through SelectLevel,
 * which either explains a lock or moves the plane, stores the choice and opens the level panel.
 * levelPositions and nodes share one index, and MarkCurrent moves the highlight from the old node
 * to the new one.
 */
#include "shell/map/map_scene_controller.h"

#include "core/popups/info_popup.h"
#include "core/scenes/scene_controller.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "data/planes/player_plane.h"
#include "data/player_prefs_manager.h"
#include "data/stage/stage_data.h"
#include "engine/render/screen.h"
#include "engine/text/localization.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "hangar/profile/star_box_popup.h"
#include "shell/level/level_panel.h"
#include "shell/map/level.h"
#include "shell/map/star_box.h"
#include "shell/menu/showcase.h"
#include "shell/tutorial/tutorial_manager.h"
#include "shell/tutorial/tutorial_steps.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

constexpr int kStarsPerLevel = kDifficultyCount * kMissionsPerDifficulty;
constexpr Color kClosedRoute{0.3f, 0.3f, 0.3f, 1};
constexpr Vec2 kPlaneAtRest{19, 19};
constexpr Vec2 kPlaneTakingOff{19, 115};
constexpr float kFlightSeconds = 1;

void ShowLocked(const std::string& reason) {
    InfoPopup::Open({.title = Localize("stage_locked"), .description = reason});
}

}  // namespace

QM_REGISTER(MapSceneController);

void MapSceneController::Describe(Fields& fields) {
    fields.Require("route", route);
    fields.Require("levelNormalPrefab", levelNormalPrefab);
    fields.Require("levelBossPrefab", levelBossPrefab);
    fields.Require("lineContainer", lineContainer);
    fields.Require("linePrefab", linePrefab);
    fields.Require("planeThumb", planeThumb);
    fields.Require("scrollRect", scrollRect);
    fields.Add("levelPanel", levelPanel);
    fields.Add("levelCanvas", levelCanvas);
    fields.Add("sceneController", sceneController);
    fields.Add("unlockAreaDict", unlockAreaDict);
    fields.Require("starTotal", starTotal);
    fields.Add("starBoxPopup", starBoxPopup);
    fields.Require("textStarBox", textStarBox);
    fields.Require("boxNone", boxNone);
    fields.Require("boxDone", boxDone);
    fields.Add("giftPositions", giftPositions);
    fields.Add("giftPrefab", giftPrefab);
    fields.Operation("CheckStarBox", &MapSceneController::CheckStarBox);
    fields.Operation("OnClickStarBoxButton", &MapSceneController::OnClickStarBoxButton);
    fields.Operation("DisplayGift", &MapSceneController::DisplayGift);
}

void MapSceneController::OnCreate() {
    for (const Node* chapter : route->Children()) {
        for (Node* stop : chapter->Children()) levelPositions.emplace_back(stop);
    }
    // The anchors need their final places before DrawLineTo measures the distances between them.
    scrollRect->content->LayOutNow();
    for (int i = 0; i < Count(levelPositions); ++i) AddLevel(i);
    for (const auto& [index, decoration] : unlockAreaDict) {
        // An entry with index 10 appears once playerMaxLevel is 10 or more. Decorations are only
        // ever switched on here, and only when the map is created.
        if (Saved::playerMaxLevel() >= index) decoration->SetActive(true);
    }
}

void MapSceneController::AddLevel(int index) {
    const bool isBoss = (index + 1) % Saved::kLevelsPerMapBoss == 0;
    const Ref<Level> level = Instantiate(isBoss ? levelBossPrefab : levelNormalPrefab, levelPositions[index]);
    level->node->name = fmt::format("Level{}", index + 1);
    level->SetLevelData(index);
    level->button->onClick.Connect(this, [this, index] { SelectLevel(index); });
    if (Saved::isTutorial()) {
        // Indexes count from zero, so 2 and 4 are the levels numbered 3 and 5 on the map.
        if (index == 2) TutorialManager::Place(TutorialStep::kMapLevel3, level->button);
        if (index == 4) TutorialManager::Place(TutorialStep::kMapLevel5, level->button);
    }
    nodes.push_back(level);
    if (index > 0) DrawLineTo(index);
}

void MapSceneController::DrawLineTo(int index) {
    // The line starts at this level and points back to the one before. With this level at (30, 40)
    // and the previous one at (0, 0), back is (-30, -40) and the line is 50 wide.
    const Vec2 back = PlaceOf(index - 1) - PlaceOf(index);
    const Ref<Image> line = Instantiate(linePrefab, lineContainer);
    const Ref<UiRect> rect = line->Get<UiRect>();
    rect->SetWidth(glm::length(back));
    rect->LayOutNow();
    line->node->SetPosition(levelPositions[index]->Position());
    line->node->SetLocalRotation(AngleOf(back));
    // The colour follows the level that the line leads to, so the stretch before a closed level is
    // dark.
    line->SetColor(Saved::isLevelAvailable(index) ? kWhite : kClosedRoute);
}

Vec2 MapSceneController::PlaceOf(int index) const {
    // The marker that PutPlaneAt moves is the thumb's parent, so a place must be given in the
    // space of the thumb's grandparent.
    return planeThumb->node->Parent()->Parent()->ToLocal(levelPositions.at(index)->Position());
}

int MapSceneController::Clamped(int index) const {
    // The map may have more anchors than there are levels in the data, or fewer; the smaller count
    // sets the limit. With 60 anchors and 50 levels, 55 becomes 49. A negative index, or an empty
    // map, gives 0.
    const int levelCount = std::min(Count(levelPositions), Count(DataManager::Instance().gameLevels));
    return std::max(0, std::min(index, levelCount - 1));
}

void MapSceneController::OnView() {
    // A newly unlocked level replaces the one viewed last, so the map opens on it.
    if (Saved::unlockNewLevel()) Saved::viewedLevel.Set(Saved::playerMaxLevel());
    const int level = Saved::viewedLevel();
    SnapToLevel(level);
    DisplayPlaneThumb(level, Saved::unlockNewLevel());
    starTotal->SetText(fmt::format("{}/{}", Saved::PlayerTotalStar(),
                                   kStarsPerLevel * Count(DataManager::Instance().gameLevels)));
    // This has to follow SnapToLevel, which turns vertical scrolling on and would undo the
    // tutorial's lock.
    scrollRect->vertical = !Saved::isTutorial();
    CheckStarBox();
    DisplayGift();
}

void MapSceneController::SnapToLevel(int index) {
    MarkCurrent(Clamped(index));
    scrollRect->vertical = true;
    scrollRect->JumpTo(current->node);
}

void MapSceneController::MarkCurrent(int index) {
    // There is no current node until the first call.
    if (current) current->SetCurrent(false);
    current = nodes.at(index);
    current->SetCurrent(true);
}

void MapSceneController::PutPlaneAt(int index, Vec2 offset) {
    const Ref<Node> marker = planeThumb->node->Parent();
    // A flight still under way would go on moving the marker after it has been placed.
    Tween::KillAll(marker);
    marker->SetLocalPosition(PlaceOf(index) + offset);
    MarkCurrent(index);
}

void MapSceneController::DisplayPlaneThumb(int index, bool unlock) {
    const int plane = Saved::selectedAirplane();
    planeThumb->SetPicture(DataManager::Instance().playerPlanes.at(plane)->thumbArray.at(ShownTier(plane)));

    // Steps back to the nearest level that is open. If 7 lacks stars and 6 is open, the plane
    // rests at 6, and the flight is cancelled because nothing new was reached.
    for (index = Clamped(index); index > 0 && !Saved::isLevelAvailable(index); --index) unlock = false;
    // The first level has no level before it to fly from, and the last anchor is also shown
    // without a flight.
    if (!unlock || index == 0 || index == Count(levelPositions) - 1) return PutPlaneAt(index, kPlaneAtRest);

    // The level before stays marked as current during the flight; the mark moves on when the plane
    // lands.
    PutPlaneAt(index - 1, kPlaneAtRest);
    Tween::Follow(planeThumb->node->Parent(), {PlaceOf(index - 1), PlaceOf(index)}, kFlightSeconds,
                  {.pathType = PathType::CatmullRom, .isLocal = true})
        .OnComplete({this, [this, index] { MarkCurrent(index); }});
}

void MapSceneController::SelectLevel(int index) {
    // The checks run from the broadest reason to the narrowest, and the first that fails is the
    // one explained. With playerMaxLevel at 5, index 6 is out of order, while index 5 goes on to
    // the next two checks.
    if (index > Saved::playerMaxLevel()) return ShowLocked(Localize("stage_locked_order"));
    if (index >= DataManager::Instance().publicLevel) return ShowLocked(Localize("stage_locked_unavailable"));
    if (int missing = 0; !Saved::isLevelAvailable(index, missing)) {
        return ShowLocked(Localize("stage_locked_star", {{Constants::kLocalizeStar, missing}}));
    }
    PutPlaneAt(index, kPlaneTakingOff);
    Saved::selectedLevel.Set(index);
    OpenLevelPanel(index);
}

void MapSceneController::OpenLevelPanel(int index) {
    const Action play{this, [this] { sceneController->LoadScene(Constants::SCENE_MAIN_PLAY, true); }};
    levelPanel->UpdateViewWithLevel(Saved::LevelRecord(index), DataManager::Instance().CampaignLevel(index),
                                    index + 1, play);
    levelCanvas->Show();
}

void MapSceneController::CheckStarBox() {
    const StarBoxProgress progress = StarBoxProgress::Current();
    textStarBox->SetText(progress.Label());
    canRewardStarBox = progress.isReady;
    boxDone->SetActive(canRewardStarBox);
    boxNone->SetActive(!canRewardStarBox);
}

void MapSceneController::OnClickStarBoxButton() {
    // Progress is worked out again at the tap, so the popup does not depend on when CheckStarBox
    // last ran. Without any boxes there is nothing to show.
    const StarBoxProgress progress = StarBoxProgress::Current();
    if (progress.box) starBoxPopup->Show(progress.box->gifts, progress.Label(), progress.isReady);
}

void MapSceneController::DisplayGift() {
    // The search for the nearest anchor needs at least one candidate, hence the check for an empty
    // list.
    if (Saved::winCount() <= 0 || giftPositions.empty()) return;
    scrollRect->content->LayOutNow();
    const auto offCentre = [](Ref<Node> anchor) {
        // Distances are fractions of the screen, so both axes weigh the same whatever its shape.
        // On a 1000 by 2000 screen, 250 across and 500 up both give 0.0625.
        const Vec2 fromMiddle = anchor->Position() / Screen::size() - Vec2(0.5f, 0.5f);
        return glm::dot(fromMiddle, fromMiddle);
    };
    // A map opened again moves the one gift rather than leaving another behind.
    Destroy(gift);
    gift = Instantiate(giftPrefab, *std::ranges::min_element(giftPositions, {}, offCentre));
}

}  // namespace qm
