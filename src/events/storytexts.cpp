// storytexts.cpp -- the story texts, broken into the log's 51-character lines, misspellings kept.
#include "events/storytexts.h"

#include "platform/cp437.h"
#include "screen/messagelog.h"

const std::string StoryPause;

const StoryText& ironGateText() {
  static const StoryText text = {
      "Als ihr müden Schrittes ein paar vage Bewegungen"_cp,
      "vollbringt, nehmt ihr ein Eisentor wahr, daß ver-"_cp,
      "schlossen ist. In dieser Einöde ist es das einzige"_cp,
      "Zeugnis von Leben, wo sonst nur Stille und Dunkel-"_cp,
      "heit vorherrscht."_cp,
  };
  return text;
}

const StoryText& latticeGateText() {
  static const StoryText text = {
      "Als ihr nach und nach die schauerlichen Vurmhal"_cp,
      "durchsucht, findet ihr ein nächstes Gittertor vor,"_cp,
      "daß vollkommen verrostet ist, da von der Decke"_cp,
      "ein stetiger Fluß aus Wassertröpchen sich den Weg"_cp,
      "gen Boden bahnt."_cp,
  };
  return text;
}

const StoryText& boulderText() {
  static const StoryText text = {
      "Vor euch befindet sich ein großer Felsbrocken und"_cp,
      "an seinen Seiten stößt ein bißchen Licht hervor."_cp,
  };
  return text;
}

const StoryText& spiderRoomText() {
  static const StoryText text = {
      "Als ihr diesen Raum betretet, merkt ihr nicht, mit"_cp,
      "was für einer Stimmung dieser Raum belegt ist."_cp,
      "Dutzende Spinnenweben hängen von der Decke und der"_cp,
      "Boden ist völlig mit Sand bedeckt. Aus einer Wand"_cp,
      "wächst sogar eine grüne Pflanze, die kläglich"_cp,
      StoryPause,
      "versucht hier zu existieren, ohne Licht. Alles"_cp,
      "scheint in diesem Raum völlig unberührt zu sein und"_cp,
      "erweckt in euch den Eindruck, als wäre hier seit"_cp,
      "dutzenden von Jahren keiner mehr gewesen."_cp,
  };
  return text;
}

const StoryText& corpsesText() {
  static const StoryText text = {
      "Vor euch befinden sich dutzende Leichen, die den"_cp,
      "für diesen Untergrund typischen Geruch markieren."_cp,
  };
  return text;
}

const StoryText& paintedRoomText() {
  static const StoryText text = {
      "Als Ihr diesen kleinen Raum betretet, fällt euch"_cp,
      "zuerst die kleine Niesche im Süden auf, worin eine"_cp,
      "kleine Kiste steht. Der ganze Raum scheint mit"_cp,
      "Wandmalereien verziert worden zu sein, doch die"_cp,
      "Figuren und deren Werkzeuge sind euch völlig"_cp,
      StoryPause,
      "unbekannt. Sie scheinen vielmehr von einer großen"_cp,
      "fremden Macht zu stammen, deren Ausmaße ihr nicht"_cp,
      "abschätzen könnt. All diese Bilder sind so fremd-"_cp,
      "artig, daß sie euch einen kalten Schauer über den"_cp,
      "Rücken laufen lassen und in euch eine Vorahnung"_cp,
      StoryPause,
      "vorstößt, die furchtbarer Natur ist, als könne dies"_cp,
      "alles nur ein verwirrendes Spiel sein."_cp,
  };
  return text;
}

const StoryText& beachText() {
  static const StoryText text = {
      "Als ihr euch so langsam durch den dichten Wald"_cp,
      "pirscht, müßt ihr feststellen, daß das Schicksal"_cp,
      "euch an einen kleinen Strand gebracht hat. Das"_cp,
      "Wasser plätschert leise an die Brandung, doch es"_cp,
      "klingt irgendwie dumpfer als gewohnt."_cp,
      StoryPause,
      "Um den Strand herum könnt ihr nur karge Felsen aus-"_cp,
      "machen, die gar nicht mehr den Eindruck erwecken,"_cp,
      "daß ihr gerade aus dem Urwald gekommen seid."_cp,
  };
  return text;
}

const StoryText& ceilingTrapText() {
  static const StoryText text = {
      "Als ihr den Gang entlang schleicht, und am Ende"_cp,
      "angelangt seid, bemerkt ihr, wie ihr etwas ausge-"_cp,
      "löst habt. Auf einmal bricht die Decke auf euch"_cp,
      "herein."_cp,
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
      appendMessage(line);
  }
}
