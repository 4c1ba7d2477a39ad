// options_fixture.h -- a private configuration directory and locale for the option and settings tests.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "lang/translate.h"
#include "platform/settings/settingsfile.h"
#include "platform/settings/settingstext.h"
#include "platform/settings/settle.h"
#include "shell/commandline.h"

namespace fs = std::filesystem;

// A private configuration directory and a locale of the test's choosing, put back afterwards.
class OptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's directory.
    home = fs::temp_directory_path() / ("tarvosk-options-" + std::to_string(::getpid()));
    fs::remove_all(home);
    fs::create_directories(home);
    // The value "\x01" marks a variable that was not set, so that TearDown can tell it from one
    // set to an empty string.
    for (const char* name : Locale) saved.emplace_back(name, std::getenv(name) ? std::getenv(name) : "\x01");
    for (const char* name : Locale) ::unsetenv(name);
    ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
  }
  void TearDown() override {
    for (auto& [name, value] : saved) {
      if (value == "\x01")
        ::unsetenv(name.c_str());
      else
        ::setenv(name.c_str(), value.c_str(), 1);
    }
    fs::remove_all(home);
    // The language and the settings are globals that outlive the fixture, so the next test would
    // otherwise begin with this one's choices.
    setLanguage(Language::German);
    settings = Settings{};
  }

  // Has to agree with the path the program derives from the XDG_CONFIG_HOME that SetUp sets.
  fs::path file() const { return home / "config" / "tarvosk" / "settings.ini"; }
  void writeFile(const std::string& text) const {
    fs::create_directories(file().parent_path());
    // The stream is a temporary, so the text is flushed and the file closed before the next
    // statement runs.
    std::ofstream(file()) << text;
  }
  std::string readFile() const {
    std::ifstream in(file());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  struct Outcome {
    int code;
    std::string out, err;
  };
  // The start of the program with these arguments after its name.
  Outcome start(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "tarvosk");
    std::vector<const char*> argv;
    // These pointers lead into the strings of arguments, which must not change until the call
    // below has returned.
    for (const std::string& a : arguments) argv.push_back(a.c_str());
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    int code = startFromCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
    Outcome o{code, contents(out), contents(err)};
    std::fclose(out);
    std::fclose(err);
    return o;
  }
  static std::string contents(std::FILE* f) {
    // Going from writing to reading on one stream needs a flush or a reposition, and without the
    // rewind the read would begin at the end.
    std::fflush(f);
    std::rewind(f);
    std::string text;
    char buffer[512];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
    return text;
  }

  // SetUp saves and TearDown restores just these, so a test that changes another variable would
  // leak it into later tests.
  static constexpr const char* Locale[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "XDG_CONFIG_HOME", "HOME"};
  fs::path home;
  std::vector<std::pair<std::string, std::string>> saved;
};
