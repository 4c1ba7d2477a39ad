// windowsfolders.cpp -- the Windows forms of the player's folders and of a host path.
#include "platform/files/windowsfolders.h"

#include <cctype>

std::string windowsHostPath(const std::string& path) {
  if (path.size() < 3 || !std::isalpha(static_cast<unsigned char>(path[0])) || path[1] != ':') {
    if (path.size() == 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':')
      return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(path[0])))) + ":/";
    return "";
  }
  // "C:foo" is relative to the drive's current folder, which a program of its own does not have.
  if (path[2] != '\\' && path[2] != '/') return "";
  std::string host(1, static_cast<char>(std::toupper(static_cast<unsigned char>(path[0]))));
  host += ":/";
  for (std::size_t i = 3; i < path.size(); ++i) {
    const char c = path[i] == '\\' ? '/' : path[i];
    // Doubled separators name nothing more than one.
    if (c == '/' && host.back() == '/') continue;
    host += c;
  }
  if (host.size() > 3 && host.back() == '/') host.pop_back();
  return host;
}

namespace {

std::string folderFrom(const char* variable, const char* userProfile, const char* belowProfile) {
  std::string base = variable != nullptr ? windowsHostPath(variable) : "";
  if (base.empty() && userProfile != nullptr) {
    base = windowsHostPath(userProfile);
    if (!base.empty()) base += (base.back() == '/' ? "" : "/") + std::string(belowProfile);
  }
  if (base.empty()) return "";
  return base + (base.back() == '/' ? "" : "/") + "tarvosk";
}

}  // namespace

std::string windowsDataFolder(const char* localAppData, const char* userProfile) {
  return folderFrom(localAppData, userProfile, "AppData/Local");
}

std::string windowsSaveFolder(const char* localAppData, const char* userProfile) {
  std::string folder = windowsDataFolder(localAppData, userProfile);
  return folder.empty() ? folder : folder + "/saves";
}

std::string windowsSettingsFile(const char* appData, const char* userProfile) {
  std::string folder = folderFrom(appData, userProfile, "AppData/Roaming");
  return folder.empty() ? folder : folder + "/settings.ini";
}
