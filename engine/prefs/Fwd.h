#pragma once

// Forward declarations of the preferences store; include the full header where a type is used.
namespace lumar::prefs
{
class PlayerPrefs;
class PrefsBackend;
} // namespace lumar::prefs
