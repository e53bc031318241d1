#pragma once

#include "engine/scene/component.h"
#include "platform/http.h"

namespace qm {

// Runs a routine each time it is enabled, and tells those who asked, once, when that has ended.
class PromiseBehaviour : public Component {
public:
    PromiseBehaviour& Then(Action callback) { return ThenEvent.Connect(std::move(callback)), *this; }
    PromiseBehaviour& IfError(Action callback) { return ErrorEvent.Connect(std::move(callback)), *this; }

    void OnEnable() override { Run(Settle()); }

protected:
    virtual Routine ProcessWaitAction() = 0;

    Signal<> ErrorEvent;

private:
    Routine Settle();

    Signal<> ThenEvent;
};

// A promise of a result or an error. Its work begins at its start, so that callers can chain their callbacks.
template <class ErrorT, class ReturnT>
class ResultPromise : public Component {
public:
    ResultPromise& Then(Callback<const ReturnT&> callback) {
        return ThenEvent.Connect(std::move(callback)), *this;
    }
    ResultPromise& IfError(Callback<const ErrorT&> callback) {
        return ErrorEvent.Connect(std::move(callback)), *this;
    }

    void OnStart() override { Begin(); }

protected:
    // Sets the work going that will raise one of the two events.
    virtual void Begin() = 0;

    Signal<const ErrorT&> ErrorEvent;
    Signal<const ReturnT&> ThenEvent;
};

// Sends one web request, hands its body or an error text to the callbacks, and removes its node.
class ResolveWebRequest : public ResultPromise<std::string, std::string> {
public:
    static ResolveWebRequest& Resolve(HttpRequest request, std::string nameForResolver);

    ResolveWebRequest& SetRequest(HttpRequest request);

private:
    void Begin() override;
    void Settle(const HttpResponse& response);

    HttpRequest Request;
};

}  // namespace qm
