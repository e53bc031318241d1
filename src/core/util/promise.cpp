#include "core/util/promise.h"

#include "engine/base/format.h"

namespace qm {

Routine PromiseBehaviour::Settle() {
    co_await ProcessWaitAction();
    // Even when the work ends at once, whoever made this promise must get to chain callbacks to it.
    co_await EndOfFrame();
    std::exchange(ThenEvent, {}).Emit();
}

ResolveWebRequest& ResolveWebRequest::Resolve(HttpRequest request, std::string nameForResolver) {
    return Node::Create(std::move(nameForResolver))->Add<ResolveWebRequest>()->SetRequest(std::move(request));
}

ResolveWebRequest& ResolveWebRequest::SetRequest(HttpRequest request) {
    Request = std::move(request);
    return *this;
}

void ResolveWebRequest::Begin() {
    Http::Send(std::move(Request), {this, &ResolveWebRequest::Settle});
}

void ResolveWebRequest::Settle(const HttpResponse& response) {
    Destroy(node);
    if (response.ok()) {
        ThenEvent.Emit(response.body);
    } else {
        ErrorEvent.Emit(response.status == 0 ? response.error : Format("HTTP {0}", response.status));
    }
}

}  // namespace qm
