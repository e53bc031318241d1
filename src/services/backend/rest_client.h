#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/fields.h"
#include "engine/base/callback.h"
#include "platform/http.h"
#include "platform/integrity.h"
#include "services/backend/rest_api_constant.h"

namespace qm {

// How a request to the backend ended.
struct RestReply {
    static constexpr int kOk = 200;

    int statusCode = 0;   // 0 when no answer came.
    std::string message;  // Why none came; empty otherwise.
    std::string data;
    std::shared_ptr<const DecodedBody> decoded = {};  // What the request's reader made of the body.

    // Only 200 is success.
    bool ok() const { return statusCode == kOk; }

    // The body as a record; nothing when the request failed or the body does not fit. A request sent with
    // RestClient::ReadAs<Record>() has it read already, away from the main thread; any other reads it here.
    template <class Record>
    std::optional<Record> As() const {
        if (const auto* read = DecodedAs<std::optional<Record>>()) return *read;
        return ok() ? FromJsonText<Record>(data) : std::nullopt;
    }
    // What the request's reader made of the body, if it made a T.
    template <class T>
    const T* DecodedAs() const {
        return qm::DecodedAs<T>(decoded);
    }
};

// Every request to the backend goes through here. The callback runs once, in a later frame, unless its owner
// is gone: bind it to WholeRun() when the answer matters after the screen has closed.
namespace RestClient {

using Integrity::kPlatformCode;

using Query = OrderedMap<std::string, std::string>;
using OnRequestFinished = Callback<const RestReply&>;

// How a caller has a body read before it hears, so that no frame waits for it: the function runs on a worker
// with the body of a 200 answer, and must read nothing else. The callback finds its result in
// RestReply::DecodedAs<T>(), or nothing there when the answer was not 200 or the function threw.
template <class T>
HttpReader Reader(std::function<T(std::string_view body)> read) {
    return [read = std::move(read)](const HttpResponse& answer) -> std::shared_ptr<const DecodedBody> {
        if (answer.status != RestReply::kOk) return nullptr;
        return std::make_shared<Decoded<T>>(read(answer.body));
    };
}
// Reads a 200 answer's body into a record, for RestReply::As<Record>().
template <class Record>
HttpReader ReadAs() {
    return Reader<std::optional<Record>>([](std::string_view body) { return FromJsonText<Record>(body); });
}

void SendRequest(HttpMethod method, std::string_view path, const Query& query, std::string body,
                 OnRequestFinished onFinished, HttpReader read = {});
void SendGetRequest(std::string_view path, const Query& query, OnRequestFinished onFinished,
                    HttpReader read = {});
void SendPostRequest(std::string_view path, std::string body, OnRequestFinished onFinished,
                     HttpReader read = {});

}  // namespace RestClient

// A JSON object, written in the order of the calls: JsonBody().Add("playerId", 7).Add("name", name).text().
// An empty optional is written as null.
class JsonBody {
public:
    template <class T>
    JsonBody& Add(std::string_view name, const T& value) {
        if constexpr (std::is_convertible_v<T, std::string_view>) {
            return AddJson(name, ToJsonText(std::string(value)));
        } else {
            return AddJson(name, ToJsonText(value));
        }
    }
    // Adds a value that is JSON text already.
    JsonBody& AddJson(std::string_view name, std::string_view json);

    std::string text() const { return "{" + members + "}"; }

private:
    std::string members;
};

// A text member of an answer that the backend may leave out or set to null.
std::string TextOrEmpty(const Source& record, std::string_view member);

}  // namespace qm
