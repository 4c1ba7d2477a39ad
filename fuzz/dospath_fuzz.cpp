// dospath_fuzz.cpp -- any host names in one directory: each must appear under one valid 8.3 name
// of its own, and every such name must lead back to its host entry, also from the host side.
#include <cstdlib>
#include <map>
#include <set>

#include "fuzz_game_dir.h"
#include "platform/files/dosfind.h"

namespace {

bool valid83(const std::string& name) {
  std::size_t dot = name.find('.');
  std::string base = name.substr(0, dot), ext = dot == std::string::npos ? "" : name.substr(dot + 1);
  if (base.empty() || base.size() > 8 || ext.size() > 3 || ext.find('.') != std::string::npos) return false;
  if (dot != std::string::npos && ext.empty()) return false;
  for (char c : base + ext) {
    auto u = static_cast<unsigned char>(c);
    bool ok = (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
              std::string_view("!#$%&'()-@^_`{}~").find(c) != std::string_view::npos;
    if (!ok) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::filesystem::path names = fuzzGameDir() / "N";
  std::filesystem::remove_all(names);
  std::filesystem::create_directory(names);
  std::set<std::string> hosts;
  std::string name;
  for (std::size_t i = 0; i <= size && hosts.size() < 12; ++i) {
    char c = i < size ? static_cast<char>(data[i]) : '\n';
    if (c != '\n') {
      if (c != '/' && c != '\0' && name.size() < 24) name += c;
      continue;
    }
    if (!name.empty() && name != "." && name != ".." && !hosts.count(name)) {
      std::ofstream(names / name) << "x";
      if (std::filesystem::exists(names / name)) hosts.insert(name);
    }
    name.clear();
  }
  prepareFuzzRun("UNUSED.TXT", nullptr, 0);
  RunResult r = harnessRun([&] {
    FindState search;
    std::string found;
    std::map<std::string, std::string> aliasOf;  // host name -> its DOS name
    for (bool more = findFirst(gameDir() + "N\\*.*", AttrArchive | AttrHidden, search, found); more;
         more = findNext(search, found)) {
      if (!valid83(found)) std::abort();
      std::string host = hostPathOf(gameDir() + "N\\" + found);
      std::string leaf = host.substr(host.rfind('/') + 1);
      if (host != (names / leaf).string() || !hosts.count(leaf)) std::abort();
      if (!aliasOf.emplace(leaf, found).second) std::abort();  // two DOS names for one entry
      std::string back = dosPathOf(host);
      if (back.size() < found.size() + 1 || back.substr(back.size() - found.size() - 1) != "\\" + found) std::abort();
    }
    if (aliasOf.size() != hosts.size()) std::abort();  // an entry without a DOS name
  });
  if (r.ended) std::abort();
  return 0;
}
