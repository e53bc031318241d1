/*
 * Teaches steering in steps: Begin shows the welcome, BegeinMovePlayer swaps it for the steering
 * hint, and once that is typed the plane goes to the player controller. OnUpdate then waits for a
 * touch and runs the caller's action once.
 */
#include "battle/flow/practice/steering_lesson.h"

#include "battle/player/player_controller.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"

namespace qm {
namespace {

constexpr float kTypingSeconds = 1;

}  // namespace

QM_REGISTER(SteeringLesson);

void ShowHint(Ref<Node> hint, float typingSeconds) {
    hint->SetActive(true);
    Text& speech = *hint->Find("Speech")->Get<Text>();
    // Typing speed follows the length: 60 characters in 2 seconds make 30 a second.
    speech.Type(speech.text(), speech.PlainText().size() / typingSeconds);
}

void SteeringLesson::Describe(Fields& fields) {
    fields.Require("welcomPopup", welcomPopup);
    fields.Require("movePlayerTutorial", movePlayerTutorial);
    fields.Operation("BegeinMovePlayer", &SteeringLesson::BegeinMovePlayer);
}

void SteeringLesson::Begin(Ref<Player> plane, Action onFirstTouch) {
    player = plane;
    touched = std::move(onFirstTouch);
    ShowHint(welcomPopup, kTypingSeconds);
}

void SteeringLesson::BegeinMovePlayer() {
    welcomPopup->SetActive(false);
    ShowHint(movePlayerTutorial, kTypingSeconds);
    After(Seconds(kTypingSeconds), [this] {
        PlayerController::Instance->player = player;
        awaitsTouch = true;
    });
}

void SteeringLesson::OnUpdate() {
    // A touch while time stands still, as in a pause, does not count.
    if (!awaitsTouch || Input::TouchCount() == 0 || Time::Scale() == 0) return;
    awaitsTouch = false;
    movePlayerTutorial->SetActive(false);
    touched();
}

}  // namespace qm
