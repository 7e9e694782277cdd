/*
 * Stores secrets as libsecret items and turns the library's asynchronous calls into waits with a
 * limit. Connect() checks for a bus, opens a session and makes a trial search before it hands out
 * an object. After that, a method gives CallBounded() a lambda that starts the request, gets a
 * result or null, finishes it and turns the GError into text with TakeError(). Get() falls back to
 * ClaimOldSecret(), which rewrites an item without a directory through Put(), and Clear() removes
 * both kinds. References are counted by hand, so whoever takes a result or item must release it.
 */
#include "engine/store/SecretServiceBackend.h"

#include <libsecret/secret.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/log/Logger.h"

namespace engine {

namespace {

constexpr auto kCancelGrace = std::chrono::milliseconds(200);  // for a cancelled call to come back
// Schema(), Attributes() and OldItems() share this key. With another text, items already stored
// would look as if they had no directory.
constexpr const char* kDataDir = "dataDir";

const SecretSchema* Schema() {
    static const SecretSchema schema = {
        "org.ludo.Credential",
        SECRET_SCHEMA_NONE,
        {{"name", SECRET_SCHEMA_ATTRIBUTE_STRING}, {kDataDir, SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, {}}},
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr};
    return &schema;
}

// The outcome of one async call; a call abandoned after its time-out frees it when it comes back.
struct Pending {
    GAsyncResult* result = nullptr;
    bool abandoned = false;
};

void OnReady(GObject*, GAsyncResult* result, gpointer data) {
    auto* pending = static_cast<Pending*>(data);
    if (pending->abandoned) {
        delete pending;
        return;
    }
    // GIO lends the result for the length of the callback, so a reference of our own keeps it
    // alive until the caller finishes it.
    pending->result = G_ASYNC_RESULT(g_object_ref(result));
}

gboolean OnTimer(gpointer flag) {
    *static_cast<bool*>(flag) = true;
    return G_SOURCE_REMOVE;
}

// Iterates `context` until the call is back or `bound` has passed.
void Iterate(GMainContext* context, const Pending& pending, std::chrono::milliseconds bound) {
    bool expired = false;
    // Without this source the blocking iteration below would wait for good on a silent bus. It
    // writes to the local flag, so it has to be destroyed before the function returns.
    GSource* timer = g_timeout_source_new(static_cast<guint>(bound.count()));
    g_source_set_callback(timer, OnTimer, &expired, nullptr);
    g_source_attach(timer, context);
    while (!pending.result && !expired) g_main_context_iteration(context, TRUE);
    g_source_destroy(timer);
    g_source_unref(timer);
}

// Starts an async libsecret call on a private main context and waits for it at most `bound`. Returns the
// result (the caller finishes and unrefs it) or null on a time-out.
GAsyncResult* CallBounded(const std::function<void(GCancellable*, GAsyncReadyCallback, gpointer)>& start,
                          std::chrono::milliseconds bound) {
    GMainContext* context = g_main_context_new();
    // GIO delivers a callback to the context that was thread default when the call started, so the
    // push must come before start().
    g_main_context_push_thread_default(context);
    GCancellable* cancellable = g_cancellable_new();
    auto* pending = new Pending;
    // The lambda has returned before the wait begins, so it may capture the caller's locals by
    // reference.
    start(cancellable, OnReady, pending);
    Iterate(context, *pending, bound);
    if (!pending->result) {
        // A cancelled GIO call still reports back, so a second short wait lets it end in order:
        // with a bound of 2000 ms the longest wait is 2200 ms. A result that arrives in this time
        // is returned too, and finishing it tells whether it was cancelled.
        g_cancellable_cancel(cancellable);
        Iterate(context, *pending, kCancelGrace);
    }
    GAsyncResult* result = pending->result;
    // With a result, the callback has run and nothing else reads Pending. Without one, the
    // callback still holds the pointer, so ownership passes to OnReady().
    if (result) delete pending;
    else pending->abandoned = true;
    g_object_unref(cancellable);
    g_main_context_pop_thread_default(context);
    g_main_context_unref(context);
    return result;
}

// Takes the error of a finished call: its message, or "" when there was none.
std::string TakeError(GError* error) {
    if (!error) return {};
    std::string message = error->message ? error->message : "unknown error";
    g_error_free(error);
    return message;
}

// Matches the items of one name (every name when null) and, when given, one data directory.
// The text of a secret value, which it releases.
std::string TakeText(SecretValue* value) {
    gsize length = 0;
    // The bytes belong to the value, so they are copied before the unref, and by length, so a
    // secret may contain zero bytes.
    const gchar* bytes = secret_value_get(value, &length);
    std::string text(bytes, length);
    secret_value_unref(value);
    return text;
}

GHashTable* Attributes(const std::string* name, const std::string* dataDir) {
    // The table releases keys and values with g_free, hence g_strdup even for the constants. With
    // both arguments null it is empty and matches items of the whole schema.
    GHashTable* attributes = g_hash_table_new_full(g_str_hash, g_str_equal, g_free, g_free);
    if (name) g_hash_table_insert(attributes, g_strdup("name"), g_strdup(name->c_str()));
    if (dataDir) g_hash_table_insert(attributes, g_strdup(kDataDir), g_strdup(dataDir->c_str()));
    return attributes;
}

// Gives different spellings of one directory the same key: started in /srv, both save and ./save
// become /srv/save. The path need not exist yet, and on an error the text is used as given.
std::string AbsoluteDir(const std::string& dir) {
    std::error_code error;
    const auto path = std::filesystem::weakly_canonical(std::filesystem::absolute(dir, error), error);
    return error ? dir : path.string();
}

}  // namespace

// Takes a non-empty address variable as it is, without connecting. Otherwise
// XDG_RUNTIME_DIR=/run/user/1000 needs a socket at /run/user/1000/bus; a plain file there does not
// count.
bool SecretServiceBackend::SessionBusConfigured() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return false;
    struct stat st {};
    return ::stat((std::string(runtime) + "/bus").c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

// Each failure path writes whyNot before returning null, so the pointer must not be null. On
// success it is left untouched.
std::unique_ptr<SecretServiceBackend> SecretServiceBackend::Connect(const std::string& dataDir, Logger& log,
                                                                    std::chrono::milliseconds bound,
                                                                    std::string* whyNot) {
    if (!SessionBusConfigured()) {
        *whyNot = "no session bus";
        return nullptr;
    }
    GAsyncResult* result =
        CallBounded([](GCancellable* c, GAsyncReadyCallback cb,
                       gpointer data) { secret_service_get(SECRET_SERVICE_OPEN_SESSION, c, cb, data); },
                    bound);
    if (!result) {
        *whyNot = "no answer within " + std::to_string(bound.count()) + " ms";
        return nullptr;
    }
    GError* error = nullptr;
    SecretService* service = secret_service_get_finish(result, &error);
    g_object_unref(result);
    std::string message = TakeError(error);
    if (!service) {
        *whyNot = message.empty() ? "no service" : message;
        return nullptr;
    }
    // Opening a session does not prove a service owns the name; a search does.
    auto backend = std::unique_ptr<SecretServiceBackend>(
        new SecretServiceBackend(AbsoluteDir(dataDir), log, bound, service));
    // The object already owns the service reference, so the early returns below release it through
    // the destructor. The search need not find anything: an empty list without an error is enough.
    GAsyncResult* probe = CallBounded(
        [service](GCancellable* c, GAsyncReadyCallback cb, gpointer data) {
            GHashTable* attributes = Attributes(nullptr, nullptr);
            secret_service_search(service, Schema(), attributes, SECRET_SEARCH_NONE, c, cb, data);
            g_hash_table_unref(attributes);
        },
        bound);
    if (!probe) {
        *whyNot = "no answer within " + std::to_string(bound.count()) + " ms";
        return nullptr;
    }
    GList* items = secret_service_search_finish(service, probe, &error);
    g_object_unref(probe);
    g_list_free_full(items, g_object_unref);
    message = TakeError(error);
    if (!message.empty()) {
        *whyNot = message;
        return nullptr;
    }
    return backend;
}

SecretServiceBackend::SecretServiceBackend(std::string dataDir, Logger& log, std::chrono::milliseconds bound,
                                           SecretService* service)
    : dataDir_(std::move(dataDir)), log_(log), bound_(bound), service_(service) {}

SecretServiceBackend::~SecretServiceBackend() { g_object_unref(service_); }

bool SecretServiceBackend::Put(const std::string& name, const std::string& secret) {
    GAsyncResult* result = CallBounded(
        [&](GCancellable* c, GAsyncReadyCallback cb, gpointer data) {
            GHashTable* attributes = Attributes(&name, &dataDir_);
            SecretValue* value =
                secret_value_new(secret.data(), static_cast<gssize>(secret.size()), "text/plain");
            // Storing under attributes that already exist replaces that item, so a second Put() of
            // a name updates it.
            secret_service_store(service_, Schema(), attributes, SECRET_COLLECTION_DEFAULT,
                                 ("Ludo " + name).c_str(), value, c, cb, data);
            secret_value_unref(value);
            g_hash_table_unref(attributes);
        },
        bound_);
    if (!result) {
        log_.Error("credentials: the Secret Service did not answer; \"" + name + "\" was not stored");
        return false;
    }
    GError* error = nullptr;
    const bool ok = secret_service_store_finish(service_, result, &error);
    g_object_unref(result);
    // TakeError() runs in the initialiser, so the error is freed whether or not the store
    // succeeded.
    if (const std::string message = TakeError(error); !ok)
        log_.Error("credentials: cannot store \"" + name + "\": " + message);
    return ok;
}

std::optional<std::string> SecretServiceBackend::Get(const std::string& name) {
    GAsyncResult* result = CallBounded(
        [&](GCancellable* c, GAsyncReadyCallback cb, gpointer data) {
            GHashTable* attributes = Attributes(&name, &dataDir_);
            secret_service_lookup(service_, Schema(), attributes, c, cb, data);
            g_hash_table_unref(attributes);
        },
        bound_);
    if (!result) {
        log_.Error("credentials: the Secret Service did not answer; \"" + name + "\" could not be read");
        return std::nullopt;
    }
    GError* error = nullptr;
    SecretValue* value = secret_service_lookup_finish(service_, result, &error);
    g_object_unref(result);
    const std::string message = TakeError(error);
    if (!message.empty()) log_.Error("credentials: cannot read \"" + name + "\": " + message);
    if (value) return TakeText(value);
    // No value and no error means that nothing matched, and then the old items are tried. After a
    // failed lookup a secret may still exist under the new key, and claiming an old one would
    // overwrite it through Put().
    return message.empty() ? ClaimOldSecret(name) : std::nullopt;
}

bool SecretServiceBackend::Erase(const std::string& name) { return Clear(&name); }

bool SecretServiceBackend::EraseAll() { return Clear(nullptr); }

// Erasing a name that was not stored counts as success: the return value follows the error text,
// not the result of the finish call.
bool SecretServiceBackend::Clear(const std::string* name) {
    const std::string what = name ? "\"" + *name + "\"" : std::string("the secrets");
    GAsyncResult* result = CallBounded(
        [&](GCancellable* c, GAsyncReadyCallback cb, gpointer data) {
            GHashTable* attributes = Attributes(name, &dataDir_);
            secret_service_clear(service_, Schema(), attributes, c, cb, data);
            g_hash_table_unref(attributes);
        },
        bound_);
    if (!result) {
        log_.Error("credentials: the Secret Service did not answer; " + what + " not erased");
        return false;
    }
    GError* error = nullptr;
    secret_service_clear_finish(service_, result, &error);  // false also when nothing matched
    g_object_unref(result);
    const std::string message = TakeError(error);
    // The error does not end the method: Delete() stands left of the && below, so old items are
    // tried either way. One left behind would be claimed by the next Get() and bring an erased
    // secret back.
    if (!message.empty()) log_.Error("credentials: cannot erase " + what + ": " + message);
    // A secret stored by name alone belongs to whichever directory asks: erased with it.
    return Delete(OldItems(name, false)) && message.empty();
}

// Of several old items, the first with a loaded secret wins and the rest are deleted with it. When
// Put() fails, the items stay in the service, the secret is still returned and a later Get() tries
// again.
std::optional<std::string> SecretServiceBackend::ClaimOldSecret(const std::string& name) {
    const std::vector<SecretItem*> items = OldItems(&name, true);
    std::optional<std::string> secret;
    for (SecretItem* item : items) {
        SecretValue* value = secret_item_get_secret(item);
        if (value && !secret) secret = TakeText(value);
        else if (value) secret_value_unref(value);
    }
    // The old item goes only once the secret is safe under the new key.
    if (secret && Put(name, *secret)) {
        log_.Info("credentials: \"" + name + "\" is now kept for this data directory");
        // Delete() uses up the references from OldItems(); the other branch has to drop them
        // itself.
        Delete(items);
    } else {
        for (SecretItem* item : items) g_object_unref(item);
    }
    return secret;
}

std::vector<SecretItem*> SecretServiceBackend::OldItems(const std::string* name, bool withSecrets) {
    const int flags =
        SECRET_SEARCH_ALL | (withSecrets ? SECRET_SEARCH_UNLOCK | SECRET_SEARCH_LOAD_SECRETS : 0);
    GAsyncResult* result = CallBounded(
        [&](GCancellable* c, GAsyncReadyCallback cb, gpointer data) {
            GHashTable* attributes = Attributes(name, nullptr);
            secret_service_search(service_, Schema(), attributes, static_cast<SecretSearchFlags>(flags), c,
                                  cb, data);
            g_hash_table_unref(attributes);
        },
        bound_);
    if (!result) return {};
    GError* error = nullptr;
    GList* found = secret_service_search_finish(service_, result, &error);
    g_object_unref(result);
    TakeError(error);
    std::vector<SecretItem*> items;
    for (GList* it = found; it; it = it->next) {
        auto* item = static_cast<SecretItem*>(it->data);
        GHashTable* attributes = secret_item_get_attributes(item);
        // A search by name also returns items that have a directory, as extra attributes do not
        // prevent a match. Of {name=token} and {name=token, dataDir=/a} the first is kept, with a
        // reference that outlives the list.
        if (!g_hash_table_contains(attributes, kDataDir)) items.push_back(SECRET_ITEM(g_object_ref(item)));
        g_hash_table_unref(attributes);
    }
    g_list_free_full(found, g_object_unref);
    return items;
}

// Takes over one reference per item and drops it whether or not the deletion worked. A failure
// makes the result false but does not stop the loop; an empty list gives true.
bool SecretServiceBackend::Delete(const std::vector<SecretItem*>& items) {
    bool ok = true;
    for (SecretItem* item : items) {
        GAsyncResult* result = CallBounded([item](GCancellable* c, GAsyncReadyCallback cb,
                                                  gpointer data) { secret_item_delete(item, c, cb, data); },
                                           bound_);
        GError* error = nullptr;
        if (result) {
            secret_item_delete_finish(item, result, &error);
            g_object_unref(result);
        }
        const std::string message = result ? TakeError(error) : "no answer";
        if (!message.empty()) {
            log_.Error("credentials: cannot erase an old secret: " + message);
            ok = false;
        }
        g_object_unref(item);
    }
    return ok;
}

}  // namespace engine
