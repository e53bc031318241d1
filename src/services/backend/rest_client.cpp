/*
 * Builds requests to the backend and hands their answers back as RestReply. The GET and POST
 * helpers both end in SendRequest, which joins domain, path and query, adds the headers and passes
 * the caller's reader on to Http::Send. JsonBody and TextOrEmpty help to write bodies and to read
 * answers.
 */
#include "services/backend/rest_client.h"

#include "engine/base/run_state.h"
#include "engine/base/strings.h"
#include "platform/backend/built_in_backend.h"
#include "platform/settings.h"
#include "platform/url.h"

namespace qm {
namespace {

// The start-up screen may be waiting for the answer.
constexpr float kTimeoutSeconds = 10;

// The setting takes precedence over the built-in address. One trailing slash is dropped, since
// paths begin with their own; a setting of just "/" becomes empty and so gives the built-in
// address.
std::string Domain() {
    std::string domain = Settings::GetString("backendUrl");
    if (domain.ends_with('/')) domain.pop_back();
    return domain.empty() ? BuiltInBackend::kAddress : domain;
}

std::string FormEscape(std::string_view text) {
    return ReplaceAll(Url::Escape(text), "%20", "+");
}

// A name of "Al Bo" and a test of "1" become ?name=Al+Bo&test=1. An empty query adds nothing, not
// even the question mark.
std::string QueryText(const RestClient::Query& query) {
    if (query.empty()) return {};
    return "?" + Join(query, "&", [](const auto& pair) {
               return FormEscape(pair.first) + "=" + FormEscape(pair.second);
           });
}

}  // namespace

// Addresses and bodies may hold tokens, so nothing here is logged.
void RestClient::SendRequest(HttpMethod method, std::string_view path, const Query& query, std::string body,
                             OnRequestFinished onFinished, HttpReader read) {
    HttpRequest request{.method = method,
                        .url = Domain().append(path) + QueryText(query),
                        .headers = {{"pn", Settings::GetString("packageId")}, {"p", kPlatformCode}},
                        .timeoutSeconds = kTimeoutSeconds};
    // A body given with a GET is dropped, and an empty one is sent without a content type.
    if (method != HttpMethod::Get && !body.empty()) {
        request.headers.emplace_back("Content-Type", "application/json");
        request.body = std::move(body);
    }
    // The values fill RestReply by position, so their order must follow its fields.
    const auto finish = [onFinished](const HttpResponse& response) {
        onFinished({response.status, response.error, response.body, response.decoded});
    };
    Http::Send(std::move(request), {WholeRun(), finish}, std::move(read));
}

void RestClient::SendGetRequest(std::string_view path, const Query& query, OnRequestFinished onFinished,
                                HttpReader read) {
    SendRequest(HttpMethod::Get, path, query, {}, std::move(onFinished), std::move(read));
}

void RestClient::SendPostRequest(std::string_view path, std::string body, OnRequestFinished onFinished,
                                 HttpReader read) {
    SendRequest(HttpMethod::Post, path, {}, std::move(body), std::move(onFinished), std::move(read));
}

// A comma goes in front of every member but the first. The name is quoted and escaped, while the
// value is inserted as it is, so it must be valid JSON already. A name added twice is written
// twice.
JsonBody& JsonBody::AddJson(std::string_view name, std::string_view json) {
    members += fmt::format("{}{}:{}", members.empty() ? "" : ",", ToJsonText(std::string(name)), json);
    return *this;
}

std::string TextOrEmpty(const Source& record, std::string_view member) {
    return record.Has(member) && !record.Member(member).IsNull() ? record.Member(member).Text() : "";
}

}  // namespace qm
