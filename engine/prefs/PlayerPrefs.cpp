/*
 * Routes the static preference calls to one process-wide backend held in a function-local static.
 * The typed getters read a variant and check its type, while the other calls pass the backend's
 * result on. SetBackend and SetFile replace the shared pointer and destroy the old store, so a
 * reference from Store must not be kept across them.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "engine/core/Application.h"
#include "engine/prefs/SqlitePrefsBackend.h"

namespace lumar::prefs
{
namespace
{
std::unique_ptr<PrefsBackend>& Backend()
{
    static std::unique_ptr<PrefsBackend> backend;
    return backend;
}

PrefsBackend& Store()
{
    auto& backend = Backend();
    // Tested on each call, so that the default store is built again after SetBackend(nullptr).
    if (!backend)
        backend = std::make_unique<SqlitePrefsBackend>(PlayerPrefs::DefaultFile());
    return *backend;
}

template <class T> T Get(std::string_view key, T fallback)
{
    auto value = Store().Read(key);
    if (!value)
        return fallback;
    // The type must match exactly: an int 3 read through GetFloat gives the fallback, not 3.0.
    if (const T* v = std::get_if<T>(&*value))
        return *v;
    return fallback;
}
} // namespace

bool PlayerPrefs::SetInt(std::string_view key, int value)
{
    return Store().Write(key, value);
}

int PlayerPrefs::GetInt(std::string_view key, int fallback)
{
    return Get<int>(key, fallback);
}

bool PlayerPrefs::SetFloat(std::string_view key, float value)
{
    return Store().Write(key, value);
}

float PlayerPrefs::GetFloat(std::string_view key, float fallback)
{
    return Get<float>(key, fallback);
}

bool PlayerPrefs::SetString(std::string_view key, std::string_view value)
{
    return Store().Write(key, std::string(value));
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback)
{
    return Get<std::string>(key, std::string(fallback));
}

bool PlayerPrefs::HasKey(std::string_view key)
{
    // A failed read also counts as no key here; Lookup keeps the two apart.
    return Store().Read(key).has_value();
}

bool PlayerPrefs::DeleteKey(std::string_view key)
{
    return Store().Delete(key);
}

bool PlayerPrefs::DeleteAll()
{
    return Store().DeleteAll();
}

bool PlayerPrefs::Save()
{
    return Store().Flush();
}

PrefRead PlayerPrefs::Lookup(std::string_view key)
{
    return Store().Lookup(key);
}

bool PlayerPrefs::WriteMany(std::span<const PrefChange> changes)
{
    return Store().WriteMany(changes);
}

bool PlayerPrefs::Copy(std::string_view from, std::string_view to)
{
    return Store().Copy(from, to);
}

std::string PlayerPrefs::Location()
{
    return Store().location();
}

std::string PlayerPrefs::LastError()
{
    return Store().lastError();
}

void PlayerPrefs::SetBackend(std::unique_ptr<PrefsBackend> backend)
{
    Backend() = std::move(backend);
}

void PlayerPrefs::SetFile(std::filesystem::path file)
{
    // Opens the file now rather than on first use. The old store is closed only after the new one
    // has been built.
    Backend() = std::make_unique<SqlitePrefsBackend>(std::move(file));
}

std::filesystem::path PlayerPrefs::DefaultFile()
{
    return Application::persistentDataPath() / "prefs.sqlite";
}
} // namespace lumar::prefs
