#pragma once

#include <string>

#include "shell/session/lasting.h"

namespace qm {

// Counts the run's visits to the shop, and reports the end of the run.
class SessionLog : public Lasting<SessionLog> {
public:
    void OnAppQuit() override;
    void LogSessionToFirebase() const;

    int shopOpenNumber = 0;
};

// Reports the taps on its node's button, which leads to the shop.
class ShopOpenLog : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    std::string screenName;
    std::string logName;
};

}  // namespace qm
