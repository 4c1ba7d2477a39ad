// storytexts.cpp -- the story texts, broken into the log's 51-character lines, misspellings kept.
#include "events/storytexts.h"

#include "lang/translate.h"
#include "screen/messagelog.h"

// Keeps the story texts as lists of lines and writes them to the message log. Each text function
// builds its list once, on its first call, and returns a reference to it; tellLines walks the
// list, translating each line as it is logged and waiting for a key wherever it meets this marker.
// tellStory does the same after a separator. The lists copy the marker when they are built, so
// none may be asked for before this constant is initialised.
const std::string StoryPause;

// The local static lives until the program ends, so the returned reference stays valid. Words are
// broken by hand over two lines ("ver-", "schlossen") and each line is translated by itself, so a
// change to one line means checking its neighbour.
const StoryText& ironGateText() {
  static const StoryText text = {
      trKey("Als ihr müden Schrittes ein paar vage Bewegungen"),
      trKey("vollbringt, nehmt ihr ein Eisentor wahr, daß ver-"),
      trKey("schlossen ist. In dieser Einöde ist es das einzige"),
      trKey("Zeugnis von Leben, wo sonst nur Stille und Dunkel-"),
      trKey("heit vorherrscht."),
  };
  return text;
}

// Told just before the door question; with no pause in the text, the question follows at once.
const StoryText& latticeGateText() {
  static const StoryText text = {
      trKey("Als ihr nach und nach die schauerlichen Vurmhal"),
      trKey("durchsucht, findet ihr ein nächstes Gittertor vor,"),
      trKey("daß vollkommen verrostet ist, da von der Decke"),
      trKey("ein stetiger Fluß aus Wassertröpchen sich den Weg"),
      trKey("gen Boden bahnt."),
  };
  return text;
}

const StoryText& boulderText() {
  static const StoryText text = {
      trKey("Vor euch befindet sich ein großer Felsbrocken und"),
      trKey("an seinen Seiten stößt ein bißchen Licht hervor."),
  };
  return text;
}

// Five lines, a pause, then four. No text here runs more than five lines without a pause.
const StoryText& spiderRoomText() {
  static const StoryText text = {
      trKey("Als ihr diesen Raum betretet, merkt ihr nicht, mit"),
      trKey("was für einer Stimmung dieser Raum belegt ist."),
      trKey("Dutzende Spinnenweben hängen von der Decke und der"),
      trKey("Boden ist völlig mit Sand bedeckt. Aus einer Wand"),
      trKey("wächst sogar eine grüne Pflanze, die kläglich"),
      StoryPause,
      trKey("versucht hier zu existieren, ohne Licht. Alles"),
      trKey("scheint in diesem Raum völlig unberührt zu sein und"),
      trKey("erweckt in euch den Eindruck, als wäre hier seit"),
      trKey("dutzenden von Jahren keiner mehr gewesen."),
  };
  return text;
}

const StoryText& corpsesText() {
  static const StoryText text = {
      trKey("Vor euch befinden sich dutzende Leichen, die den"),
      trKey("für diesen Untergrund typischen Geruch markieren."),
  };
  return text;
}

const StoryText& paintedRoomText() {
  static const StoryText text = {
      trKey("Als Ihr diesen kleinen Raum betretet, fällt euch"),
      trKey("zuerst die kleine Niesche im Süden auf, worin eine"),
      trKey("kleine Kiste steht. Der ganze Raum scheint mit"),
      trKey("Wandmalereien verziert worden zu sein, doch die"),
      trKey("Figuren und deren Werkzeuge sind euch völlig"),
      StoryPause,
      trKey("unbekannt. Sie scheinen vielmehr von einer großen"),
      trKey("fremden Macht zu stammen, deren Ausmaße ihr nicht"),
      trKey("abschätzen könnt. All diese Bilder sind so fremd-"),
      trKey("artig, daß sie euch einen kalten Schauer über den"),
      trKey("Rücken laufen lassen und in euch eine Vorahnung"),
      StoryPause,
      trKey("vorstößt, die furchtbarer Natur ist, als könne dies"),
      trKey("alles nur ein verwirrendes Spiel sein."),
  };
  return text;
}

const StoryText& beachText() {
  static const StoryText text = {
      trKey("Als ihr euch so langsam durch den dichten Wald"),
      trKey("pirscht, müßt ihr feststellen, daß das Schicksal"),
      trKey("euch an einen kleinen Strand gebracht hat. Das"),
      trKey("Wasser plätschert leise an die Brandung, doch es"),
      trKey("klingt irgendwie dumpfer als gewohnt."),
      StoryPause,
      trKey("Um den Strand herum könnt ihr nur karge Felsen aus-"),
      trKey("machen, die gar nicht mehr den Eindruck erwecken,"),
      trKey("daß ihr gerade aus dem Urwald gekommen seid."),
  };
  return text;
}

// The closing pause holds back the trap's effects: tellStory returns to springCeilingTrap only
// after the key, and then the square opens and the damage is dealt.
const StoryText& ceilingTrapText() {
  static const StoryText text = {
      trKey("Als ihr den Gang entlang schleicht, und am Ende"),
      trKey("angelangt seid, bemerkt ihr, wie ihr etwas ausge-"),
      trKey("löst habt. Auf einmal bricht die Decke auf euch"),
      trKey("herein."),
      StoryPause,
  };
  return text;
}

// The last pause makes the caller wait as well, so whatever follows the encounter starts after a
// key.
const StoryText& gateEncounterText() {
  static const StoryText text = {
      trKey("Als ihr das Tor öffnet, bemerkt ihr nicht, wie sich"),
      trKey("4 Gestalten anschleichen. Eine davon tritt hervor"),
      trKey("und scheint euch ausgiebig zu mustern. Dann ver-"),
      trKey("ändert sich sein Gesicht schlagartig und er schaut"),
      trKey("böse drein - so was habt ihr noch nicht gesehn."),
      StoryPause,
      trKey("\"Goloph\" spricht er, ein euch völlig unbekanntes"),
      trKey("Wort. Daraufhin rücken die 3 anderen Gestalten"),
      trKey("vor und die vierte verschwindet in der Dunkelheit."),
      StoryPause,
  };
  return text;
}

// By the time this is told, openMapSquare has already redrawn the map and the view with the
// stone's square open.
const StoryText& firstStoneText() {
  static const StoryText text = {trKey("Ihr verschiebt alle zusammen den Stein.")};
  return text;
}

const StoryText& secondStoneText() {
  static const StoryText text = {trKey("Ihr verschiebt alle zusammen auch diesen Stein.")};
  return text;
}

// The search tells this through tellLines, without a separator, and tells it on each try because
// the chest's spot has no flag to use it up.
const StoryText& chestText() {
  static const StoryText text = {
      trKey("Alle Versuche mißlingen die Kiste von ihrem Stand-"),
      trKey("ort zu rücken, oder sie gar zu öffnen."),
  };
  return text;
}

const StoryText& boulderShiftedText() {
  static const StoryText text = {
      trKey("Als ihr langsam den riesigen Stein um ein paar"),
      trKey("Zentimeter verschiebt, es reicht gerade, um durch-"),
      trKey("zuschlüpfen, seht ihr zum ersten Mal wieder das"),
      trKey("Tageslicht. Es ist gerade Dämmerung draußen und"),
      trKey("ihr hört noch ein paar Vögel singen, sonst ist es"),
      StoryPause,
      trKey("völlig still. Vor euch könnt ihr einen regelrechten"),
      trKey("Urwald ausmachen, der so riesig und komplex er-"),
      trKey("scheint, er vielmehr, so überkommen euch eure Ge-"),
      trKey("danken, riesig groß und kaum überwindbar sein muß."),
  };
  return text;
}

// Told before the pick-up is tried, so it appears even when the cursor already holds an item and
// the key stays behind.
const StoryText& smallKeyText() {
  static const StoryText text = {
      trKey("Als ihr einen kleinen Steinhaufen durchwühlt,"),
      trKey("könnt ihr einen kleinen Schlüssel ausmachen und"),
      trKey("nehmt ihn."),
  };
  return text;
}

void tellStory(const StoryText& text) {
  appendMessage(LogSeparator);
  tellLines(text);
}

// The comparison is by value, so a line equal to StoryPause acts as a pause and is not logged. For
// spiderRoomText this logs five lines, waits, then logs four.
void tellLines(const StoryText& text) {
  for (const std::string& line : text) {
    if (line == StoryPause)
      waitForKeyPrompt();
    else
      appendMessage(trText(line));
  }
}
