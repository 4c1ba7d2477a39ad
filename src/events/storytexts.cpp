// storytexts.cpp -- the story texts, broken into the log's 51-character lines, misspellings kept.
#include "events/storytexts.h"

#include "lang/translate.h"
#include "screen/messagelog.h"

const std::string StoryPause;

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

void tellStory(const StoryText& text) {
  appendMessage(LogSeparator);
  for (const std::string& line : text) {
    if (line == StoryPause)
      waitForKeyPrompt();
    else
      appendMessage(trText(line));
  }
}
