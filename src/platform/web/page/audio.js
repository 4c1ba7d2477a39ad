// audio.js -- the PC speaker in the page: a square wave switched on the audio clock at the
// distances the game made its switches, through the soft speaker's filter when that is chosen.
(function () {
  "use strict";
  var page = tarvoskPage;
  // The sound plays this long after its switch, so that a tone of a few milliseconds keeps its
  // length however the audio thread's blocks fall.
  var SpeakerDelay = 0.04;
  var SpeakerChain = 2.0;   // seconds: closer switches keep their exact distance
  var SpeakerDrift = 0.02;  // beyond this drift from the audio clock the chain starts again
  var SpeakerLevel = 0.25;
  // The soft speaker: the game's own corners and its 2 ms fade (platform/sdl/speakersynth.cpp).
  var SoftHighPass = 120, SoftLowPass = 4300, SoftRamp = 0.002;
  page.audio = null;
  page.audioError = "";
  page.soft = true;  // the speaker's model, volume and mute as the game last said
  page.volume = 100;
  page.mute = false;

  // A first-order section by the bilinear transform, its corner pre-warped like the game's.
  function firstOrder(context, hertz, highPass) {
    var k = Math.tan(Math.PI * hertz / context.sampleRate);
    var b0 = highPass ? 1 / (1 + k) : k / (1 + k);
    return context.createIIRFilter([b0, highPass ? -b0 : b0], [1, (k - 1) / (k + 1)]);
  }

  // Two third-order Butterworth corners: a second-order section with Q = 1 (0 dB as the browser
  // counts it) and a first-order one each.
  function softFilter(context) {
    var high = context.createBiquadFilter();
    high.type = "highpass";
    high.frequency.value = SoftHighPass;
    high.Q.value = 0;
    var low = context.createBiquadFilter();
    low.type = "lowpass";
    low.frequency.value = SoftLowPass;
    low.Q.value = 0;
    var chain = [high, firstOrder(context, SoftHighPass, true), low, firstOrder(context, SoftLowPass, false)];
    for (var i = 0; i + 1 < chain.length; i++) chain[i].connect(chain[i + 1]);
    chain[chain.length - 1].connect(context.destination);
    return chain[0];
  }

  // The level of a sounding tone: the volume's fraction squared, as the game's synthesiser does.
  function level() {
    if (page.mute) return 0;
    var fraction = Math.max(0, Math.min(100, page.volume)) / 100;
    return SpeakerLevel * fraction * fraction;
  }

  function route(a) {
    a.gain.disconnect();
    a.gain.connect(page.soft ? a.filter : a.context.destination);
    a.routedSoft = page.soft;
  }

  // At the player's first input: browsers start sound only after a gesture.
  page.startAudio = function () {
    page.say("");
    if (page.audio) {
      // A resume the browser does not grant yet (no gesture) is asked again at the next input.
      if (page.audio.context.state === "suspended") page.audio.context.resume().catch(function () {});
      return;
    }
    try {
      var AudioContextType = window.AudioContext || window.webkitAudioContext;
      var context = new AudioContextType();
      var oscillator = context.createOscillator();
      oscillator.type = "square";
      var gain = context.createGain();
      gain.gain.value = 0;
      oscillator.connect(gain);
      oscillator.start();
      page.audio = ({ context: context, oscillator: oscillator, gain: gain, filter: softFilter(context),
                      lastWall: -1e9, lastAt: 0, switches: 0, on: false, routedSoft: null });
      route(page.audio);
      if (context.state === "suspended") context.resume().catch(function () {});
    } catch (err) {
      page.audioError = String(err);
    }
  };

  // The speaker's settings; a sounding tone takes the new level at once.
  page.sound = function (soft, volume, mute) {
    page.soft = soft;
    page.volume = volume;
    page.mute = mute;
    var a = page.audio;
    if (!a) return;
    if (a.routedSoft !== soft) route(a);
    if (a.on) a.gain.gain.setTargetAtTime(level(), a.context.currentTime, 0.005);
  };

  // Pitch 0 switches off. The switches are laid on the audio clock at the distances the game made
  // them, a little ahead of it.
  page.speaker = function (pitch) {
    var a = page.audio;
    if (!a || a.context.state !== "running") return;
    var wall = performance.now() / 1000;
    var fromClock = a.context.currentTime + SpeakerDelay;
    var at = fromClock;
    if (wall - a.lastWall < SpeakerChain) {
      var fromChain = a.lastAt + (wall - a.lastWall);
      if (Math.abs(fromChain - fromClock) <= SpeakerDrift) at = fromChain;
    }
    at = Math.max(at, a.context.currentTime);
    if (page.soft) {
      // The soft speaker fades in and out; a change of pitch while on keeps the level.
      if (pitch > 0) {
        a.oscillator.frequency.setValueAtTime(pitch, at);
        if (!a.on) {
          a.gain.gain.setValueAtTime(0, at);
          a.gain.gain.linearRampToValueAtTime(level(), at + SoftRamp);
        }
      } else if (a.on) {
        a.gain.gain.setValueAtTime(level(), at);
        a.gain.gain.linearRampToValueAtTime(0, at + SoftRamp);
      }
    } else if (pitch > 0) {
      a.oscillator.frequency.setValueAtTime(pitch, at);
      a.gain.gain.setValueAtTime(level(), at);
    } else {
      a.gain.gain.setValueAtTime(0, at);
    }
    a.on = pitch > 0;
    a.lastWall = wall;
    a.lastAt = at;
    a.switches++;
  };

  page.endings.push(function () {
    if (!page.audio) return;
    page.audio.oscillator.stop();
    page.audio.context.close();
  });
})();
