/*
 * Turns libsecret's asynchronous calls into blocking ones with a time limit. Load, Store and Erase
 * each pass a starter to Await, which runs the private loop until OnAnswer keeps the result or
 * OnDeadline cancels; Load and Store then finish that result to learn the outcome. The calls share
 * one cancellable, so a missed deadline ends the use of the keyring for this object's lifetime.
 */
#include "platform/keyring.h"

#include <libsecret/secret.h>

#include "engine/base/function_ref.h"
#include "engine/base/log.h"

namespace qm {
namespace {

constexpr guint kPatienceMilliseconds = 3000;
constexpr const char* kSlot = "slot";

// libsecret's blocking calls can wait for ever, so each call runs on a private loop with a deadline.
class DesktopKeyring : public Keyring {
public:
    ~DesktopKeyring() override {
        g_clear_object(&answer);
        g_object_unref(cancel);
        g_main_context_unref(loop);
        secret_schema_unref(schema);
    }

    std::optional<std::string> Load(const std::string& slot) override {
        if (!Await([&] {
                secret_password_lookup(schema, cancel, OnAnswer, this, kSlot, slot.c_str(), nullptr);
            })) {
            return std::nullopt;
        }
        // Null means that the slot is empty or that the lookup failed; both become nullopt. The
        // text is copied before libsecret's buffer is freed.
        const std::unique_ptr<gchar, void (*)(gchar*)> secret(secret_password_lookup_finish(answer, nullptr),
                                                              secret_password_free);
        return secret ? std::optional<std::string>(secret.get()) : std::nullopt;
    }

    bool Store(const std::string& slot, const std::string& secret) override {
        const bool answered = Await([&] {
            secret_password_store(schema, SECRET_COLLECTION_DEFAULT, "Quillmere login", secret.c_str(),
                                  cancel, OnAnswer, this, kSlot, slot.c_str(), nullptr);
        });
        return answered && secret_password_store_finish(answer, nullptr);
    }

    void Erase(const std::string& slot) override {
        Await([&] { secret_password_clear(schema, cancel, OnAnswer, this, kSlot, slot.c_str(), nullptr); });
    }

private:
    static void OnAnswer(GObject*, GAsyncResult* result, gpointer self) {
        // The result is lent only for the callback, so a reference keeps it for the finish call
        // after the loop.
        static_cast<DesktopKeyring*>(self)->answer = g_object_ref(result);
    }
    static gboolean OnDeadline(gpointer cancellable) {
        Log::Warning("The keyring does not answer; credentials last for this run only");
        g_cancellable_cancel(static_cast<GCancellable*>(cancellable));
        return G_SOURCE_REMOVE;
    }

    // Starts a call and waits for its answer. After one missed deadline the keyring is left alone.
    bool Await(FunctionRef<void()> start) {
        // A cancelled cancellable stays so, and later calls fail here without another three
        // seconds of waiting.
        if (g_cancellable_is_cancelled(cancel)) return false;
        g_clear_object(&answer);
        GSource* deadline = g_timeout_source_new(kPatienceMilliseconds);
        g_source_set_callback(deadline, OnDeadline, cancel, nullptr);
        // Being on the same loop, the deadline also wakes the blocking iteration below when no
        // answer comes.
        g_source_attach(deadline, loop);

        // An asynchronous call reports to the context that is the thread's default when it starts,
        // so the push must come before start().
        g_main_context_push_thread_default(loop);
        start();
        while (answer == nullptr && !g_cancellable_is_cancelled(cancel)) g_main_context_iteration(loop, TRUE);
        g_main_context_pop_thread_default(loop);

        g_source_destroy(deadline);
        g_source_unref(deadline);
        return answer != nullptr;
    }

    SecretSchema* schema = secret_schema_new("game.quillmere.Credentials", SECRET_SCHEMA_NONE, kSlot,
                                             SECRET_SCHEMA_ATTRIBUTE_STRING, nullptr);
    GMainContext* loop = g_main_context_new();
    GCancellable* cancel = g_cancellable_new();
    GAsyncResult* answer = nullptr;
};

}  // namespace

std::unique_ptr<Keyring> OpenDesktopKeyring() {
    return std::make_unique<DesktopKeyring>();
}

}  // namespace qm
