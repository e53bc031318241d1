// How content names other things: references in fields, and the calls wired to signals.

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/node_search.h"

namespace qm {
namespace {

// Components take this operation without listing it in Describe; Invoke and HasOperation both fall
// back to it and have to agree on it.
constexpr std::string_view kSetEnabled = "SetEnabled";

// The object itself or, for a node, the nth of its components that `accepts` takes.
Object* Pick(Object* object, FunctionRef<bool(Object*)> accepts, int nth = 1) {
    // Null stays null, and an object that is itself accepted wins whatever `nth` says; components
    // are looked at only after that.
    if (object == nullptr || accepts(object)) return object;
    if (const auto* node = dynamic_cast<Node*>(object)) {
        for (Component* component : node->Components()) {
            // Only accepted components are counted. With `nth` 2 the first match brings it to 1
            // and the second to 0, which is the one returned.
            if (accepts(component) && --nth == 0) return component;
        }
    }
    return nullptr;
}

Object* FindResource(const Source& source, std::string_view path) {
    const Ref<Object> resource = Resources::Load<Object>(path);
    if (!resource) source.Reject(fmt::format("there is no template or asset \"{}\"", path));
    return resource.get();
}

// Follows the path one step at a time from the scope, which must not be null here. An empty path
// gives the scope node itself.
Node* FindNode(const Source& source, std::string_view path) {
    Node* node = source.scope();
    for (bool first = true; !path.empty(); first = false) {
        const std::string_view step = path.substr(0, path.find('/'));
        // The last step has no slash behind it, so the length is capped. For "A/B" this drops two
        // characters, then one.
        path.remove_prefix(std::min(path.size(), step.size() + 1));
        // A leading "." still uses up the first step, so "./Gun" looks only from the scope
        // downwards through ShallowestNamed, while "Gun" goes through NearestNamed.
        if (step == ".") continue;

        std::vector<Node*> found;
        if (step != "..") {
            found = first ? NearestNamed(*node, step) : ShallowestNamed(*node, step);
        } else if (node->Parent()) {
            found = {node->Parent().get()};
        }
        // This also catches ".." on a node without a parent, as nothing was put into the list for
        // it.
        if (found.empty()) source.Reject(fmt::format("there is no node \"{}\"", step));
        if (found.size() > 1)
            source.Reject(fmt::format("\"{}\" is ambiguous; write \"Parent/{}\"", step, step));
        node = found.front();
    }
    return node;
}

Object* FindNamed(const Source& source, std::string_view name) {
    // The "@" forces a path even where a scope is set. Without a scope every name is a path, which
    // is how Resolve makes asset names skip the nodes.
    if (name.starts_with('@')) return FindResource(source, name.substr(1));
    return source.scope() ? FindNode(source, name) : FindResource(source, name);
}

// The order of the tests decides the kind: quotes keep a text from being read as anything else, so
// '5' is a text and 5 a number. An empty text gives an empty argument, for which WiredCall puts in
// the signal's own.
Argument ParseArgument(const Source& source, std::string_view text) {
    if (text.empty()) return {};
    if (text == "true" || text == "false") return Argument::Of(text == "true");
    // The "@" stays on, so that FindNamed takes the rest as a path. The "&" below is cut off, so
    // that what follows is looked up from the scope.
    if (text.starts_with('@')) return Argument::Of(Ref<Object>(FindNamed(source, text)));
    if (text.starts_with('&')) return Argument::Of(Ref<Object>(FindNamed(source, text.substr(1))));
    // A lone quote is both front and back; without the size test, the length minus two would wrap
    // around.
    if (text.size() >= 2 && text.front() == '\'' && text.back() == '\'') {
        return Argument::Of(text.substr(1, text.size() - 2));
    }
    double number = 0;
    // The number has to reach the end of the text: "2.5" is a number, but "2.5s" stops at the "s"
    // and stays a text.
    const bool isNumber = std::from_chars(text.begin(), text.end(), number).ptr == text.end();
    return isNumber ? Argument::Of(number) : Argument::Of(text);
}

// The target of "Operation", "Node.Operation" or "Node.Type.Operation".
Object* FindCallTarget(const Source& source, std::string_view name, const std::string& operation) {
    std::string_view type;
    const size_t dot = name.rfind('.');
    // A dot splits off a type only if something follows it and no slash comes later. "Door.Light"
    // gives the node "Door" and the type "Light", while ".." and "../Door" stay whole.
    if (dot != name.npos && dot + 1 < name.size() && name.find('/', dot) == name.npos) {
        type = name.substr(dot + 1);
        name = name.substr(0, dot);
    }
    const auto accepts = [&](Object* object) {
        return (type.empty() || TypeName(typeid(*object)) == type) && HasOperation(*object, operation);
    };
    if (!name.empty()) return Pick(FindNamed(source, name), accepts);
    // Without a node name the search climbs from the scope to the root, and the nearest node that
    // has the operation, itself or through a component, wins.
    for (Node* node = source.scope(); node != nullptr; node = node->Parent().get()) {
        if (Object* target = Pick(node, accepts)) return target;
    }
    return nullptr;
}

}  // namespace

// An object written in place is built on the spot, and a text is looked up. Either way Pick then
// narrows the result to what the field accepts, so naming a node is enough to reach its component.
Object* Source::Resolve(bool (*accepts)(Object*), const std::type_info& wanted, bool isAsset) const {
    if (IsNull()) return nullptr;

    Object* named = nullptr;
    int nth = 1;
    if (IsObject()) {
        named = Resources::Build(*this, key).get();
    } else {
        std::string_view name = Text();
        // "Door#2" means the second accepted component of "Door". Without a "#" the count stays 1.
        if (const size_t hash = name.rfind('#'); hash != name.npos) {
            std::from_chars(name.begin() + hash + 1, name.end(), nth);
            name = name.substr(0, hash);
        }
        named = FindNamed(isAsset ? WithScope(nullptr) : *this, name);
    }
    Object* picked = Pick(named, accepts, nth);
    if (!picked) Reject(fmt::format("{} is no {}", IsText() ? value->dump() : "this", TypeName(wanted)));
    return picked;
}

// ---- Operations

double Argument::Number() const {
    if (const auto* number = std::get_if<double>(&value)) return *number;
    Fail("the operation needs a number or a flag");
}

// A text is looked up among the names in the table; every other kind goes through Number, which
// raises if it holds no number.
int Argument::Member(const EnumTable& table) const {
    if (!std::holds_alternative<std::string>(value)) return ToInt(Number());
    if (const std::optional<int> member = table.ValueOf(Text())) return *member;
    Fail("the operation does not know \"{}\"", Text());
}

const std::string& Argument::Text() const {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    Fail("the operation needs a text");
}

Vec2 Argument::Vector() const {
    const auto* vector = std::get_if<Vec2>(&value);
    return vector ? *vector : Vec2(static_cast<float>(Number()));
}

// A reference that is null gives null, as does one where nothing is accepted; only an argument of
// another kind raises.
Object* Argument::Find(bool (*accepts)(Object*)) const {
    if (const auto* ref = std::get_if<Ref<Object>>(&value)) return Pick(ref->get(), accepts);
    Fail("the operation needs an object");
}

void Argument::Relink(const Relinker& relinker) {
    if (auto* ref = std::get_if<Ref<Object>>(&value)) *ref = relinker.CopyOf(ref->get());
}

bool Invoke(Object& target, std::string_view operation, const Argument& argument) {
    Fields fields(target, operation, &argument);
    target.Describe(fields);
    // Describe is asked first, so a component that lists its own SetEnabled takes precedence over
    // the one below.
    if (fields.foundOperation()) return true;

    auto* component = dynamic_cast<Component*>(&target);
    if (component == nullptr || operation != kSetEnabled) return false;
    component->SetEnabled(argument.As<bool>());
    return true;
}

bool HasOperation(Object& target, std::string_view operation) {
    Fields fields(target, operation, nullptr);
    target.Describe(fields);
    // Must accept just what Invoke can carry out. The result of Invoke is dropped when a wired
    // call runs, so a mismatch would pass loading and then do nothing.
    return fields.foundOperation() || (operation == kSetEnabled && dynamic_cast<Component*>(&target));
}

void WiredCall::operator()(const Argument& fallback) const {
    // An argument written in the content wins over the one the signal sends. Without a target the
    // call does nothing.
    if (target) Invoke(*target, operation, argument ? argument : fallback);
}

void WiredCall::Read(const Source& source) {
    std::string_view text = source.Text();
    argument = {};
    // The brackets come off before the last dot is sought, since the argument may hold dots, as in
    // "Play(0.5)".
    if (const size_t open = text.find('('); open != text.npos) {
        if (!text.ends_with(')')) source.Reject("the call lacks its closing bracket");
        // In "Door.SetEnabled(false)" the bracket opens at 15 of 22 characters, so 22 - 15 - 2 = 5
        // are taken: "false".
        argument = ParseArgument(source, text.substr(open + 1, text.size() - open - 2));
        text = text.substr(0, open);
    }
    const size_t dot = text.rfind('.');
    operation = dot == text.npos ? text : text.substr(dot + 1);
    // Without a dot the name is empty, and FindCallTarget searches upwards from the scope.
    target = FindCallTarget(source, text.substr(0, dot == text.npos ? 0 : dot), operation);
    if (!target) source.Reject(fmt::format("nothing there has the operation \"{}\"", text));
}

void WiredCall::Relink(const Relinker& relinker) {
    target = relinker.CopyOf(target.get());
    argument.Relink(relinker);
}

void SignalBase::Read(const Source& source) {
    // Reading replaces the earlier calls: null leaves none, and a single call may stand without a
    // list around it.
    wired.clear();
    if (source.IsList()) source.Into(wired);
    if (!source.IsList() && !source.IsNull()) wired.push_back(source.As<WiredCall>());
}

void SignalBase::Relink(const Relinker& relinker) {
    relinker.Apply(wired);
}

void SignalBase::RunWired(const Argument& argument) const {
    for (size_t i = 0; i < wired.size(); ++i) wired[i](argument);
}

}  // namespace qm
