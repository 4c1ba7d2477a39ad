// po2table.cpp -- turns a translation file into the catalogue compiled into the game.
//
// Usage: tarvosk_texts LANGUAGE.po OUTPUT.cpp. The strings of the file are already written
// with C escapes, so they go into the source as they are; the compiler turns them into code
// page 437 and refuses a character that has no code there. Fuzzy and untranslated entries
// are left out: the game notices them as missing.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Entry {
  std::string id, text;
  bool fuzzy = false;
};

// The quoted part of a line, escapes kept.
bool quoted(const std::string& line, std::size_t from, std::string& out) {
  std::size_t open = line.find('"', from);
  std::size_t close = line.rfind('"');
  if (open == std::string::npos || close <= open) return false;
  out += line.substr(open + 1, close - open - 1);
  return true;
}

bool readEntries(std::istream& in, std::vector<Entry>& entries, std::string& error) {
  Entry entry;
  std::string* field = nullptr;
  std::string line;
  int number = 0;
  auto finish = [&] {
    if (field != nullptr) entries.push_back(entry);
    entry = Entry{};
    field = nullptr;
  };
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) {
      finish();
    } else if (line.rfind("#,", 0) == 0) {
      if (field != nullptr) finish();
      if (line.find("fuzzy") != std::string::npos) entry.fuzzy = true;
    } else if (line[0] == '#') {
      if (field != nullptr) finish();
    } else if (line.rfind("msgid ", 0) == 0) {
      if (field != nullptr) finish();
      field = &entry.id;
      if (!quoted(line, 5, *field)) break;
    } else if (line.rfind("msgstr ", 0) == 0) {
      field = &entry.text;
      if (!quoted(line, 6, *field)) break;
    } else if (line[0] == '"' && field != nullptr) {
      if (!quoted(line, 0, *field)) break;
    } else {
      error = "line " + std::to_string(number) + ": not understood: " + line;
      return false;
    }
  }
  if (!in.eof()) {
    error = "line " + std::to_string(number) + ": a string without its quotes";
    return false;
  }
  finish();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: tarvosk_texts LANGUAGE.po OUTPUT.cpp\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << "tarvosk_texts: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::vector<Entry> entries;
  std::string error;
  if (!readEntries(in, entries, error)) {
    std::cerr << "tarvosk_texts: " << argv[1] << ": " << error << "\n";
    return 1;
  }
  std::ostringstream out;
  out << "// Made by tarvosk_texts from "
      << "the translation file; do not edit.\n"
      << "#include \"lang/translate.h\"\n\nnamespace {\n";
  std::size_t count = 0;
  for (const Entry& e : entries) {
    if (e.id.empty() || e.text.empty() || e.fuzzy) continue;
    out << "constexpr auto g" << count << " = cp437::convert(\"" << e.id << "\");\n";
    out << "constexpr auto e" << count << " = cp437::convert(\"" << e.text << "\");\n";
    ++count;
  }
  out << "}  // namespace\n\nconst TextPair EnglishTexts[] = {\n";
  for (std::size_t i = 0; i < count; ++i)
    out << "    {g" << i << ".bytes, g" << i << ".length, e" << i << ".bytes, e" << i << ".length},\n";
  if (count == 0) out << "    {\"\", 0, \"\", 0},\n";
  out << "};\nconst std::size_t EnglishTextCount = " << count << ";\n";
  std::ofstream file(argv[2]);
  file << out.str();
  return file ? 0 : 1;
}
