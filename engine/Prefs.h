#pragma once
// The preference store: small typed values by key, in one file of the data folder. Loaded on first
// use; a missing or unreadable file starts empty with one logged line (an unreadable one is kept
// aside, not overwritten). Saves are atomic; the frame loop also saves on an orderly quit.
#include <string>
#include <string_view>

namespace eng {

class Prefs {
public:
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the store when it changed since the last save; false (logged) when the write failed.
    static bool Save();
    // Forgets the loaded values; the next use reads the file again (tests, a new data folder).
    static void Unload();
    // The file: data folder + "/prefs.json".
    static std::string FilePath();
};

}  // namespace eng
