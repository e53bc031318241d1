#pragma once

#include <fmt/core.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/function_ref.h"

namespace qm {

// Ends the current operation: the engine catches it at the enclosing hook, routine or handler.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A content, settings or other data file is wrong. The text names the file and the field.
struct ContentError : Error {
    using Error::Error;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> pattern, Args&&... args) {
    throw Error(fmt::format(pattern, std::forward<Args>(args)...));
}

// Runs one operation. An error ends it, is logged and counted, and makes the result false.
bool Guard(std::string_view what, FunctionRef<void()> operation);

// The errors caught in this run. Any of them fails a test that does not expect it.
class Errors {
public:
    static void Report(std::string_view what, const std::exception& error);
    static void Report(std::string_view what, std::string_view message);

    static int Count();
    // Hands over the first few messages and starts counting afresh.
    static std::vector<std::string> Take();
    // Shipped content was found broken, so the run should end.
    static const std::optional<std::string>& BrokenContent();
};

// A class's name without the project's namespace.
std::string TypeName(const std::type_info& type);

}  // namespace qm
