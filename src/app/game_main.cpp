/*
 * Runs the Game program on the desktop and exits with its status.
 */
#include "app/desktop.h"

int main() {
    return qm::RunOnDesktop(qm::Program::Game);
}
