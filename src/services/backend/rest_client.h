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

    // Only 200 is success.
    bool ok() const { return statusCode == kOk; }

    // The body as a record; nothing when the request failed or the body does not fit.
    template <class Record>
    std::optional<Record> As() const {
        return ok() ? FromJsonText<Record>(data) : std::nullopt;
    }
};

// Every request to the backend goes through here. The callback runs once, in a later frame, unless its owner
// is gone: bind it to WholeRun() when the answer matters after the screen has closed.
namespace RestClient {

using Integrity::kPlatformCode;

using Query = OrderedMap<std::string, std::string>;
using OnRequestFinished = Callback<const RestReply&>;

void SendRequest(HttpMethod method, std::string_view path, const Query& query, std::string body,
                 OnRequestFinished onFinished);
void SendGetRequest(std::string_view path, const Query& query, OnRequestFinished onFinished);
void SendPostRequest(std::string_view path, std::string body, OnRequestFinished onFinished);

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
