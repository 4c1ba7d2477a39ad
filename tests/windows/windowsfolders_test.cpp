// windowsfolders_test.cpp -- the Windows forms of host paths and of the player's folders, worked out
// from the environment's words on any host.
#include "platform/files/windowsfolders.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WindowsFolders, HostFormOfAPath) {
  struct Case {
    const char* path;
    const char* host;
  };
  const Case cases[] = {
      {"C:\\Users\\Ana\\AppData\\Local", "C:/Users/Ana/AppData/Local"},
      {"c:\\users\\ana\\", "C:/users/ana"},
      {"D:\\Spiele\\\\tarvosk\\", "D:/Spiele/tarvosk"},
      {"E:/mixed\\slashes/", "E:/mixed/slashes"},
      {"C:\\", "C:/"},
      {"d:", "D:/"},
      {"C:\\Users\\Jörg Ähm", "C:/Users/Jörg Ähm"},
      // Nothing a program of its own can stand on: relative to a drive's or the process's folder,
      // a network share, nothing at all.
      {"C:Users", ""},
      {"Users\\Ana", ""},
      {"\\\\server\\share\\Ana", ""},
      {"\\Users", ""},
      {"", ""},
      {"1:\\x", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(windowsHostPath(c.path), c.host) << "path " << c.path;
}

TEST(WindowsFolders, SavesAndSettings) {
  struct Case {
    const char* what;
    const char* appData;  // LOCALAPPDATA for the saves, APPDATA for the settings
    const char* profile;  // USERPROFILE
    const char* saves;
    const char* settings;
  };
  const Case cases[] = {
      {"both set", "C:\\Users\\Ana\\AppData\\Local", "C:\\Users\\Ana", "C:/Users/Ana/AppData/Local/tarvosk/saves",
       "C:/Users/Ana/AppData/Local/tarvosk/settings.ini"},
      {"on another drive, with a slash at the end", "D:\\Profile\\Ana\\", "C:\\Users\\Ana",
       "D:/Profile/Ana/tarvosk/saves", "D:/Profile/Ana/tarvosk/settings.ini"},
      {"no application data: the profile's", nullptr, "C:\\Users\\Ana", "C:/Users/Ana/AppData/Local/tarvosk/saves",
       "C:/Users/Ana/AppData/Roaming/tarvosk/settings.ini"},
      {"application data that is no folder on a drive", "AppData", "C:\\Users\\Ana",
       "C:/Users/Ana/AppData/Local/tarvosk/saves", "C:/Users/Ana/AppData/Roaming/tarvosk/settings.ini"},
      {"a profile at a drive's root", nullptr, "E:\\", "E:/AppData/Local/tarvosk/saves",
       "E:/AppData/Roaming/tarvosk/settings.ini"},
      {"a share and no profile", "\\\\server\\Ana", nullptr, "", ""},
      {"nothing set", nullptr, nullptr, "", ""},
      {"empty values", "", "", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(windowsSaveFolder(c.appData, c.profile), c.saves) << c.what;
    // The saves are one folder of the game's data folder, where the runs play as well.
    const std::string saves = c.saves;
    EXPECT_EQ(windowsDataFolder(c.appData, c.profile), saves.empty() ? "" : saves.substr(0, saves.size() - 6))
        << c.what;
    EXPECT_EQ(windowsSettingsFile(c.appData, c.profile), c.settings) << c.what;
  }
}

}  // namespace
