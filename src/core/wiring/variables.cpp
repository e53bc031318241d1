// Variables that take their value from the device or the saved state, and the components that drive one.

#include <nlohmann/json.hpp>

#include "core/wiring/channels.h"
#include "engine/engine.h"
#include "platform/device.h"
#include "platform/prefs.h"

namespace qm {
namespace {

// Mirrors its value under Key. It is the channel that saves, so whatever else invokes that channel saves too.
template <class T>
class StoredVariable : public Variable<T> {
public:
    void Describe(Fields& fields) override {
        Variable<T>::Describe(fields);
        fields.Add("Key", Key);
        fields.Operation("SavePlayerPrefs", &StoredVariable::SavePlayerPrefs);
    }
    void OnEnable() override {
        if (!Prefs::Has(Key)) SavePlayerPrefs(T{});
        this->SetWithoutEvent(Load());
        this->OnChange->Listeners.Connect(this, &StoredVariable::SavePlayerPrefs);
    }

protected:
    virtual T Load() const = 0;
    virtual void SavePlayerPrefs(const T& newValue) = 0;

    std::string Key;
};

class VariableIntPlayerPrefs : public StoredVariable<int> {
    int Load() const override { return Prefs::GetInt(Key); }
    void SavePlayerPrefs(const int& number) override { Prefs::SetInt(Key, number); }
};

class VariableFloatPlayerPrefs : public StoredVariable<float> {
    float Load() const override { return Prefs::GetFloat(Key); }
    void SavePlayerPrefs(const float& number) override { Prefs::SetFloat(Key, number); }
};

class VariableStringPlayerPrefs : public StoredVariable<std::string> {
    std::string Load() const override { return Prefs::GetString(Key); }
    void SavePlayerPrefs(const std::string& text) override { Prefs::SetString(Key, text); }
};

class VariableBoolPlayerPrefs : public StoredVariable<bool> {
public:
    void Describe(Fields& fields) override {
        StoredVariable::Describe(fields);
        fields.Add("ValueForTrue", ValueForTrue);
        fields.Add("ValueForFalse", ValueForFalse);
    }

private:
    bool Load() const override { return Prefs::GetInt(Key) == ValueForTrue; }
    void SavePlayerPrefs(const bool& flag) override {
        Prefs::SetInt(Key, flag ? ValueForTrue : ValueForFalse);
    }

    int ValueForTrue = 1;
    int ValueForFalse = 0;
};

// Keeps a JSON document under Key from one run to the next. Its text value is the document to start from.
class VariableJTokenPlayerPrefs : public VariableString {
public:
    void Describe(Fields& fields) override {
        VariableString::Describe(fields);
        fields.Add("Key", Key);
        fields.Operation("SavePlayerPrefs", &VariableJTokenPlayerPrefs::SavePlayerPrefs);
    }
    void OnEnable() override {
        if (!Prefs::Has(Key)) Prefs::SetString(Key, "");
        Token = TryParseJson(Prefs::GetString(Key)).value_or(TryParseJson(Value()).value_or(Json()));
        Engine::OnQuit().Connect(this, [this] { Prefs::SetString(Key, DumpJson(Token)); });
    }

private:
    void SavePlayerPrefs(const std::string& text) {
        Token = ParseContent(text, name);
        Prefs::SetString(Key, DumpJson(Token));
    }

    std::string Key;
    Json Token;
};

// Holds this machine's identifier.
class VariableDeviceID : public VariableString {
public:
    void OnEnable() override { SetWithoutEvent(Device::Facts().identifier); }
};

// A shared list of texts.
class VariableStrings : public Asset {
public:
    void Describe(Fields& fields) override { fields.Add("Values", Values); }

    std::vector<std::string> Values;
};

// Moves a variable at a steady rate per second of scaled time.
class UpdateVariableFloat : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Require("Target", Target);
        fields.Add("Factors", Factors);
    }
    void OnUpdate() override { Target->Change(Factors * Time::Delta()); }

private:
    Ref<VariableFloat> Target;
    float Factors = 0;
};

// Makes a variable a stopwatch.
class CountVariableFloatOnUpdate : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Require("Source", Source);
        fields.Add("DeltaMultiplier", DeltaMultiplier);
    }
    void OnUpdate() override { Source->Change(DeltaMultiplier * Time::Delta()); }

private:
    Ref<VariableFloat> Source;
    float DeltaMultiplier = 1;
};

QM_REGISTER(VariableIntPlayerPrefs);
QM_REGISTER(VariableFloatPlayerPrefs);
QM_REGISTER(VariableStringPlayerPrefs);
QM_REGISTER(VariableBoolPlayerPrefs);
QM_REGISTER(VariableJTokenPlayerPrefs);
QM_REGISTER(VariableDeviceID);
QM_REGISTER(VariableStrings);
QM_REGISTER(UpdateVariableFloat);
QM_REGISTER(CountVariableFloatOnUpdate);

}  // namespace
}  // namespace qm
