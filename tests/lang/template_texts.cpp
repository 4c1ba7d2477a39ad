// template_texts.cpp -- reads the msgids of the translation template.
#include "template_texts.h"

#include <fstream>

#include "platform/files/cp437.h"

namespace {

// The C escapes a template uses, undone.
std::string unescaped(const std::string& text) {
  // A backslash that ends the text is kept as it stands, since nothing follows it. An escape
  // without a case of its own, such as \" or \\, yields its second character.
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    char c = text[++i];
    switch (c) {
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case 'a':
        out += '\a';
        break;
      default:
        out += c;
        break;
    }
  }
  return out;
}

// Takes what lies between the first and the last quote, so escaped quotes inside survive for
// unescaped(). A line with fewer than two quotes gives an empty string.
std::string quoted(const std::string& line) {
  std::size_t open = line.find('"');
  std::size_t close = line.rfind('"');
  return open == std::string::npos || close <= open ? std::string() : line.substr(open + 1, close - open - 1);
}

}  // namespace

std::vector<std::string> templateTexts() {
  std::ifstream in(std::string(TARVOSK_SOURCE_DIR) + "/po/tarvosk.pot");
  std::vector<std::string> texts;
  std::string line, id;
  bool inId = false;
  // Ends the open entry, if there is one. The id is unescaped only once its lines are joined, and
  // an empty id, as a template's header entry has, is dropped.
  auto finish = [&] {
    if (inId && !id.empty()) texts.push_back(cp437::fromUtf8(unescaped(id)));
    id.clear();
    inId = false;
  };
  while (std::getline(in, line)) {
    if (line.rfind("msgid ", 0) == 0) {
      finish();
      inId = true;
      id = quoted(line);
    } else if (line.rfind("msgstr", 0) == 0) {
      // Closing the entry here keeps the quoted lines that continue a translation out of the id.
      finish();
    } else if (inId && !line.empty() && line[0] == '"') {
      id += quoted(line);
    }
  }
  finish();
  return texts;
}
