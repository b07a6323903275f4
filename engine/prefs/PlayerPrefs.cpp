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
    if (!backend)
        backend = std::make_unique<SqlitePrefsBackend>(PlayerPrefs::DefaultFile());
    return *backend;
}

template <class T> T Get(std::string_view key, T fallback)
{
    auto value = Store().Read(key);
    if (!value)
        return fallback;
    if (const T* v = std::get_if<T>(&*value))
        return *v;
    return fallback;
}
} // namespace

void PlayerPrefs::SetInt(std::string_view key, int value)
{
    Store().Write(key, value);
}

int PlayerPrefs::GetInt(std::string_view key, int fallback)
{
    return Get<int>(key, fallback);
}

void PlayerPrefs::SetFloat(std::string_view key, float value)
{
    Store().Write(key, value);
}

float PlayerPrefs::GetFloat(std::string_view key, float fallback)
{
    return Get<float>(key, fallback);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value)
{
    Store().Write(key, std::string(value));
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback)
{
    return Get<std::string>(key, std::string(fallback));
}

bool PlayerPrefs::HasKey(std::string_view key)
{
    return Store().Read(key).has_value();
}

void PlayerPrefs::DeleteKey(std::string_view key)
{
    Store().Delete(key);
}

void PlayerPrefs::DeleteAll()
{
    Store().DeleteAll();
}

void PlayerPrefs::Save()
{
    Store().Flush();
}

void PlayerPrefs::SetBackend(std::unique_ptr<PrefsBackend> backend)
{
    Backend() = std::move(backend);
}

void PlayerPrefs::SetFile(std::filesystem::path file)
{
    Backend() = std::make_unique<SqlitePrefsBackend>(std::move(file));
}

std::filesystem::path PlayerPrefs::DefaultFile()
{
    return Application::persistentDataPath() / "prefs.sqlite";
}
} // namespace lumar::prefs
