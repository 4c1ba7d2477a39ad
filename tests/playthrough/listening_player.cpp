// listening_player.cpp -- the player who plays by ear: what it heard, and the key each leg of its plan takes next.
#include "listening_player.h"

#include <array>

#include "platform/input/keys.h"

namespace {

// The function keys' scan codes follow one another, so F6 is five above F1. The Listen leg presses
// it and then waits for the place to be said.
constexpr uint8_t ScanF6 = ScanF1 + 5;
// Clockwise, as the game names them.
const std::array<std::string, 4> Facings = {"Norden", "Osten", "Süden", "Westen"};
// Compared as a whole word: any other text for a direction counts as closed.
const std::string Free = "frei";
// A key goes in at once: the harness asks only once the game has been left alone a while.
constexpr uint32_t AtOnce = 1;
// Calls (one each virtual millisecond) without a word in reply before the player gives up.
constexpr int Patience = 20000;
// Tabs round the screen's controls before the player gives up looking for one.
constexpr int MostTabs = 400;

// The text between `from` and the first `to` after it (or the end).
std::string between(const std::string& text, const std::string& from, const std::string& to) {
  // A missing start gives an empty text. A missing end, or an empty `to`, gives everything up to
  // the end of the text.
  std::size_t start = text.find(from);
  if (start == std::string::npos) return {};
  start += from.size();
  std::size_t end = to.empty() ? std::string::npos : text.find(to, start);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

int facingIndex(const std::string& facing) {
  for (std::size_t i = 0; i < Facings.size(); ++i)
    if (Facings[i] == facing) return static_cast<int>(i);
  return -1;
}

// The names stand in the order of the Kind values, because the value is the index. A new kind
// needs its name at the same position.
const char* kindName(int kind) {
  static const char* const Names[] = {"answer the dialog",     "listen", "walk until", "forward", "face",
                                      "turn to the open side", "follow", "press",      "await",   "key after"};
  return Names[kind];
}

}  // namespace

// Takes "Norden. vorn frei, links Wand, rechts frei, hinten Wand" apart into facing Norden, ahead
// frei, left Wand and right frei. The place counts as known only if all three sides were found,
// and what lies behind is dropped.
HeardPlace heardPlace(const std::string& words) {
  HeardPlace p;
  const std::size_t dot = words.find(". vorn ");
  if (dot == std::string::npos || facingIndex(words.substr(0, dot)) < 0) return p;
  p.facing = words.substr(0, dot);
  p.ahead = between(words, ". vorn ", ", links ");
  p.left = between(words, ", links ", ", rechts ");
  std::string right = between(words, ", rechts ", "");
  // The part about what lies behind may be missing; find then gives npos and the whole rest is
  // kept.
  p.right = right.substr(0, right.find(", hinten "));
  p.known = !p.ahead.empty() && !p.left.empty() && !p.right.empty();
  return p;
}

ListeningPlayer& ListeningPlayer::add(Leg l) {
  legs.push_back(std::move(l));
  return *this;
}

ListeningPlayer& ListeningPlayer::answerDialog() { return add({Kind::AnswerDialog, {}, {}}); }
ListeningPlayer& ListeningPlayer::listen() { return add({Kind::Listen, {}, {}}); }
ListeningPlayer& ListeningPlayer::walkUntil(const std::string& words) { return add({Kind::WalkUntil, words, {}}); }
// The fields of a leg are filled by position: kind, words, holding, count, back, code. The legs
// below that need a later field have to spell out those before it.
ListeningPlayer& ListeningPlayer::forward(int steps) { return add({Kind::Forward, {}, {}, steps}); }
ListeningPlayer& ListeningPlayer::face(const std::string& facing) { return add({Kind::Face, facing, {}}); }
ListeningPlayer& ListeningPlayer::turnToTheOpenSide() { return add({Kind::TurnToOpenSide, {}, {}}); }
ListeningPlayer& ListeningPlayer::follow(const std::string& words) { return add({Kind::Follow, words, {}}); }
ListeningPlayer& ListeningPlayer::press(const std::string& control, const std::string& holding) {
  return add({Kind::Press, control, holding});
}
ListeningPlayer& ListeningPlayer::pressFromTheEnd(const std::string& control) {
  return add({Kind::Press, control, {}, 0, true});
}
ListeningPlayer& ListeningPlayer::await(const std::string& words) { return add({Kind::Await, words, {}}); }
ListeningPlayer& ListeningPlayer::keyAfter(const std::string& words, uint8_t code) {
  return add({Kind::KeyAfter, words, {}, 0, false, code});
}

// Takes in what was said since the last call. The index `read` is kept between calls, so each
// utterance is handled once, and any of them ends the wait for a reply. Only a full description of
// a place ends the wait for a place.
void ListeningPlayer::hear() {
  const std::vector<Utterance>& said = harnessUtterances();
  for (; read < said.size(); ++read) {
    const std::string& text = said[read].text;
    saidSinceKey.push_back(text);
    transcript.push_back(text);
    newest = text;
    awaitingReply = false;
    if (text.find("weiter mit einer Taste") != std::string::npos) keyWanted = true;
    HeardPlace heard = heardPlace(text);
    if (heard.known) {
      place = heard;
      awaitingPlace = false;
    } else if (awaitingPlace && text == "Wand") {
      // Only the recorded reason matters here; next() looks at it as soon as hear() returns.
      giveUp("a step ran into a wall");
    }
  }
}

bool ListeningPlayer::heardSinceKey(const std::string& words) const {
  for (const std::string& s : saidSinceKey)
    if (s.find(words) != std::string::npos) return true;
  return false;
}

// Keeps the first reason, since later ones would only follow from it. The empty list means that no
// key goes in. The index is held to the last leg because words can still arrive after the plan is
// finished.
std::vector<ScriptEvent> ListeningPlayer::giveUp(const std::string& why) {
  if (failure.empty()) {
    const Leg& l = legs[std::min(leg, legs.size() - 1)];
    failure = "leg " + std::to_string(leg + 1) + " (" + kindName(static_cast<int>(l.kind)) + " \"" + l.words +
              "\"): " + why + "; last said: \"" + newest + "\"";
  }
  return {};
}

// Keys are marked with "> " in the transcript to tell them from what was spoken.
void ListeningPlayer::note(const ScriptEvent& e) {
  sent.push_back(e);
  std::string name;
  if (e.kind == ScriptEvent::Key)
    name = e.a == KeyTab     ? "Tab"
           : e.a == KeyEnter ? "Enter"
           : e.a == ' '      ? "Space"
                             : std::string(1, static_cast<char>(e.a));
  else
    name = e.a == ScanUp        ? "Up"
           : e.a == ScanLeft    ? "Left"
           : e.a == ScanRight   ? "Right"
           : e.a == ScanF6      ? "F6"
           : e.a == ScanBackTab ? "Shift+Tab"
                                : "scan " + std::to_string(e.a);
  transcript.push_back("> " + name);
}

// The way for every key of the plan. Forgetting the words heard so far means that a leg is judged
// only by what comes after its latest key; the count of keys tells a leg whether it has begun.
std::vector<ScriptEvent> ListeningPlayer::send(ScriptEvent e, bool expectPlace) {
  note(e);
  saidSinceKey.clear();
  ++keysInLeg;
  waited = 0;
  awaitingPlace = expectPlace;
  return {e};
}

std::vector<ScriptEvent> ListeningPlayer::move(uint8_t scan) { return send(extendedKey(scan, AtOnce), true); }

// Gives the keys to send now and sets `done` when the leg is complete. Both can happen in one
// call, as with the Enter that closes a dialog. No key and not done means: wait for more words.
std::vector<ScriptEvent> ListeningPlayer::play(const Leg& l, bool& done) {
  // One step along the way. Straight on goes first; where it is closed, only Follow may turn, and
  // only if exactly one side is open. With left frei and right Wand it turns left; with both open
  // or both closed there is no telling which way, so it gives up.
  auto walking = [&]() -> std::vector<ScriptEvent> {
    if (!place.known) return giveUp("no place was said yet");
    if (place.ahead == Free) return move(ScanUp);
    if (l.kind != Kind::Follow) return giveUp("the way ahead is \"" + place.ahead + "\"");
    if ((place.left == Free) == (place.right == Free)) return giveUp("the way ends without one open side");
    return move(place.left == Free ? ScanLeft : ScanRight);
  };
  switch (l.kind) {
    case Kind::AnswerDialog:
      if (!heardSinceKey("Enter wählt") && !heardSinceKey("Enter chooses")) return {};
      done = true;
      return send(key(KeyEnter, AtOnce), false);
    case Kind::Listen:
      if (keysInLeg == 0) return send(extendedKey(ScanF6, AtOnce), true);
      done = !awaitingPlace;
      return {};
    case Kind::WalkUntil:
    case Kind::Follow:
      // No step before the place after the last one has been said, or it would be chosen by an old
      // description.
      if (awaitingPlace) return {};
      // The words must follow a key of this leg; the same words heard before its first step do not
      // end it.
      if (keysInLeg > 0 && heardSinceKey(l.words)) {
        done = true;
        return {};
      }
      return walking();
    case Kind::Forward:
      if (awaitingPlace) return {};
      // Walking straight on sends one key for each step, so the keys of the leg are its steps.
      if (keysInLeg == l.count) {
        done = true;
        return {};
      }
      return walking();
    case Kind::Face: {
      if (awaitingPlace) return {};
      const int from = facingIndex(place.facing), to = facingIndex(l.words);
      if (from < 0 || to < 0) return giveUp("no facing to turn from or to");
      if (from == to) {
        done = true;
        return {};
      }
      // Facings count clockwise, so a difference of 3 is one turn to the left and anything else
      // goes right. Norden to Westen is (3 - 0 + 4) % 4 = 3: left. Osten to Westen is 2: right,
      // and on the next call right again.
      return move((to - from + 4) % 4 == 3 ? ScanLeft : ScanRight);
    }
    case Kind::TurnToOpenSide:
      if (awaitingPlace) return {};
      // A single turn is the whole leg; it ends once the new place has been heard.
      if (keysInLeg > 0) {
        done = true;
        return {};
      }
      if ((place.left == Free) == (place.right == Free)) return giveUp("not one side alone is open");
      return move(place.left == Free ? ScanLeft : ScanRight);
    case Kind::Press:
      if (awaitingReply) return {};
      // At least one Tab is needed, so that the words belong to a control this leg has reached. An
      // empty `holding` matches every ending.
      if (keysInLeg > 0 && newest.starts_with(l.words) && newest.ends_with(l.holding)) {
        done = true;
        return send(key(KeyEnter, AtOnce), false);
      }
      if (keysInLeg >= MostTabs) return giveUp("no control says so");
      awaitingReply = true;
      return send(l.back ? extendedKey(ScanBackTab, AtOnce) : key(KeyTab, AtOnce), false);
    case Kind::Await:
      // Sends nothing itself, so words that came after the last key of an earlier leg count as
      // well.
      done = heardSinceKey(l.words);
      return {};
    case Kind::KeyAfter:
      if (!heardSinceKey(l.words)) return {};
      done = true;
      return send(key(l.code, AtOnce), false);
  }
  return {};
}

std::vector<ScriptEvent> ListeningPlayer::next() {
  hear();
  if (!failure.empty()) return {};
  if (keyWanted) {
    // Not a move of the plan: what was said before the key still counts for the leg.
    keyWanted = false;
    const ScriptEvent space = key(' ', AtOnce);
    // Noted but not sent through send(), which would count it as a key of the leg: a Forward of
    // three steps would then stop after two.
    note(space);
    waited = 0;
    return {space};
  }
  // A leg that ends without a key passes straight on to the next in the same call. The loop stops
  // at the first key to send or at a leg that has to wait.
  while (leg < legs.size()) {
    bool done = false;
    std::vector<ScriptEvent> events = play(legs[leg], done);
    if (!failure.empty()) return {};
    if (done) {
      ++leg;
      // Cleared after the leg's last key was counted, so that the next leg starts from zero.
      keysInLeg = 0;
    }
    if (!events.empty()) return events;
    if (!done) break;
  }
  // The count goes back to 0 only when a key is sent; words that do not move the leg on do not
  // lengthen the wait. 20000 calls are 20 virtual seconds.
  if (leg < legs.size() && ++waited > Patience) return giveUp("nothing said in reply");
  return {};
}
