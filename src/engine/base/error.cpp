/*
 * Catches what an operation throws and records it in the run's state. Guard turns an exception
 * into a false result and hands it to Report, which counts it and keeps and prints the first few
 * messages. Count, Take and BrokenContent read that same record.
 */
#include "engine/base/error.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

#include "engine/base/run_state.h"

namespace qm {
namespace {

// An error in a frame hook repeats sixty times a second; the first few say it all.
constexpr size_t kMessagesKept = 20;

struct Caught {
    int count = 0;
    std::vector<std::string> messages;
    std::optional<std::string> brokenContent;
};

}  // namespace

bool Guard(std::string_view what, FunctionRef<void()> operation) {
    try {
        operation();
        return true;
    } catch (const std::exception& error) {
        Errors::Report(what, error);
        return false;
    }
}

void Errors::Report(std::string_view what, const std::exception& error) {
    Caught& caught = RunState<Caught>();
    // Only the first content error is kept. It is noted here, ahead of the message limit, so it is
    // not lost behind twenty other errors.
    if (!caught.brokenContent && dynamic_cast<const ContentError*>(&error))
        caught.brokenContent = error.what();
    Report(what, error.what());
}

void Errors::Report(std::string_view what, std::string_view message) {
    Caught& caught = RunState<Caught>();
    // Counted before the limit applies: 25 errors give a count of 25 and 20 messages.
    ++caught.count;
    if (caught.messages.size() >= kMessagesKept) return;
    caught.messages.push_back(fmt::format("{}: {}", what, message));
    fmt::print(stderr, "error in {}\n", caught.messages.back());
}

int Errors::Count() {
    return RunState<Caught>().count;
}

std::vector<std::string> Errors::Take() {
    // Resets the whole record, the broken content as well as the count.
    return std::exchange(RunState<Caught>(), {}).messages;
}

const std::optional<std::string>& Errors::BrokenContent() {
    return RunState<Caught>().brokenContent;
}

std::string TypeName(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence free; it gives null on failure, and
    // the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    std::string name = demangled ? demangled.get() : type.name();
    for (const std::string_view scope : {"qm::", "(anonymous namespace)::"}) {
        for (size_t at = name.find(scope); at != name.npos; at = name.find(scope))
            name.erase(at, scope.size());
    }
    return name;
}

}  // namespace qm
