// dosnames.cpp -- 8.3 names: the valid ones, the aliases of the others, the match of a pattern.
#include "platform/core/dosnames.h"

#include <algorithm>
#include <cctype>
#include <string_view>

std::string dosUpper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

namespace {

bool validDosChar(char c) {
  auto u = static_cast<unsigned char>(c);
  if (u >= 128 || u <= 32) return false;
  if (std::isalnum(u)) return true;
  return std::string_view("!#$%&'()-@^_`{}~").find(c) != std::string_view::npos;
}

std::string keepValid(const std::string& s, std::size_t limit) {
  std::string out;
  for (char c : dosUpper(s))
    if (validDosChar(c) && out.size() < limit) out += c;
  return out;
}

// DOS pattern match in the manner of the old file control blocks: both sides padded to
// 8 + 3 characters, "*" fills its part with "?", and "?" also matches the padding.
std::string fcbForm(const std::string& name, bool pattern) {
  std::string base = name, ext;
  if (name != "." && name != "..") {
    std::size_t dot = name.find('.');
    if (dot != std::string::npos) {
      base = name.substr(0, dot);
      ext = name.substr(dot + 1);
    }
  }
  auto pad = [pattern](const std::string& part, std::size_t width) {
    std::string out;
    for (char c : part) {
      if (out.size() >= width) break;
      if (pattern && c == '*') {
        out.append(width - out.size(), '?');
        break;
      }
      out += c;
    }
    out.append(width - std::min(width, out.size()), ' ');
    return out;
  };
  return pad(dosUpper(base), 8) + pad(dosUpper(ext), 3);
}

}  // namespace

std::string plainDosName(const std::string& host) {
  std::string name = dosUpper(host);
  std::size_t dot = name.find('.');
  if (dot == 0) return "";
  if (dot != std::string::npos && name.find('.', dot + 1) != std::string::npos) return "";
  std::string base = name.substr(0, dot);
  std::string ext = dot == std::string::npos ? "" : name.substr(dot + 1);
  if (base.empty() || base.size() > 8 || ext.size() > 3) return "";
  if (dot != std::string::npos && ext.empty()) return "";
  for (char c : base + ext)
    if (!validDosChar(c)) return "";
  return name;
}

// Its case variants sort after it and every alias carries a "~", so such a name can never lose
// itself to another entry; every picture and map read would else pay for a listing.
bool holdsItsOwnName(const std::string& host) {
  return host.find('~') == std::string::npos && plainDosName(host) == host;
}

// Names only ever join `taken` during one listing, so a search goes on where the last one with
// the same candidates stopped. Stems that differ only past the shortened part share their
// candidates ("PULSE-AB" and "PULSE-CD" both make "PULSE-~1"); a temporary folder of a thousand
// such names would else try half a million candidates before the game shows its first picture.
std::string aliasFor(const std::string& host, const std::set<std::string>& taken, std::map<std::string, int>& tried) {
  std::string name = host;
  while (!name.empty() && name[0] == '.') name.erase(0, 1);
  std::size_t dot = name.rfind('.');
  std::string base = keepValid(name.substr(0, dot), 8);
  std::string ext = dot == std::string::npos ? "" : keepValid(name.substr(dot + 1), 3);
  if (base.empty()) base = "_";
  const std::string dotExt = ext.empty() ? "" : "." + ext;
  for (std::size_t digits = 1, first = 1;; ++digits, first *= 10) {
    // "~" and the digits take their room from the end of the stem.
    const std::string stem = base.substr(0, digits < 7 ? 7 - digits : 0);
    int& n = tried.try_emplace(std::to_string(digits) + "/" + stem + "/" + ext, static_cast<int>(first)).first->second;
    for (; n < static_cast<int>(first * 10); ++n) {
      std::string candidate = stem + "~" + std::to_string(n) + dotExt;
      if (!taken.count(candidate)) return candidate;
    }
  }
}

bool patternMatches(const std::string& pattern, const std::string& name) {
  std::string p = fcbForm(pattern, true), n = fcbForm(name, false);
  for (std::size_t i = 0; i < p.size(); ++i)
    if (p[i] != '?' && p[i] != n[i]) return false;
  return true;
}

// Only a drive's root ends with a slash ("/", or "C:/" on Windows).
std::string joinHost(const std::string& dir, const std::string& name) {
  return !dir.empty() && dir.back() == '/' ? dir + name : dir + "/" + name;
}
