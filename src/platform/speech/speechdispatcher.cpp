// speechdispatcher.cpp -- the desktop's speech service on Linux, reached through its client library.
//
// The game never waits for it: a thread of its own connects once speech is first on (the
// service may have to be started), and hands over what the game said in order; the game only
// queues. A service that is missing or refuses leaves the game as it is without speech, with
// one line on stderr. While nothing is said the thread sleeps on its condition: no wake-up.
// A host without the library (Windows) leaves this file out and links nospeech.cpp.
#include <libspeechd.h>
#include <pthread.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "platform/backend.h"
#include "platform/settings/settings.h"

namespace {

struct Order {
  enum Kind { Say, Stop, Rate } kind;
  std::string text, language;
  bool interrupt = false;
  int rate = 50;
};

struct Service {
  std::mutex lock;
  std::condition_variable wake;
  std::deque<Order> orders;
  bool started = false;            // the thread was started
  bool failed = false;             // the service could not be reached: nothing more is handed on
  bool handing = false;            // the thread is handing an order to the service
  std::condition_variable handed;  // the orders ran out
};

// Made once and never destroyed: the thread may still hold it while the program ends.
Service& service() {
  static Service* s = new Service;
  return *s;
}

void complain(const std::string& why) {
  std::string line = "tarvosk: no speech: " + why + "; the game plays on without it\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}

// The service's pace from the game's 0..100, 50 its own.
int serviceRate(int rate) { return (rate - 50) * 2; }

void hand(SPDConnection* connection, const Order& order, std::string& language) {
  switch (order.kind) {
    case Order::Stop:
      spd_cancel(connection);
      break;
    case Order::Rate:
      spd_set_voice_rate(connection, serviceRate(order.rate));
      break;
    case Order::Say:
      if (order.interrupt) spd_cancel(connection);
      if (order.language != language && spd_set_language(connection, order.language.c_str()) == 0)
        language = order.language;
      spd_say(connection, SPD_MESSAGE, order.text.c_str());
      break;
  }
}

void serve(int rate) {
  // Named, so that a look at the process's threads tells the voice's from SDL's.
  pthread_setname_np(pthread_self(), "speech");
  Service& s = service();
  char* error = nullptr;
  // The address comes from SPEECHD_ADDRESS, else the service's own socket; the library starts the
  // service where it is installed but not running.
  SPDConnection* connection = spd_open2("tarvosk", "main", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
  if (connection == nullptr) {
    complain(error != nullptr ? std::string("speech-dispatcher: ") + error : "speech-dispatcher cannot be reached");
    std::free(error);
    std::lock_guard<std::mutex> hold(s.lock);
    s.failed = true;
    s.orders.clear();
    s.handed.notify_all();
    return;
  }
  spd_set_data_mode(connection, SPD_DATA_TEXT);
  spd_set_voice_rate(connection, serviceRate(rate));
  std::string language;
  for (;;) {
    Order order;
    {
      std::unique_lock<std::mutex> hold(s.lock);
      s.handing = false;
      s.handed.notify_all();
      s.wake.wait(hold, [&] { return !s.orders.empty(); });
      order = std::move(s.orders.front());
      s.orders.pop_front();
      s.handing = true;
    }
    hand(connection, order, language);
  }
}

void queue(Order order) {
  Service& s = service();
  {
    std::lock_guard<std::mutex> hold(s.lock);
    if (s.failed) return;
    if (!s.started) {
      s.started = true;
      std::thread(serve, settings.speechRate).detach();
    }
    // An interrupting text makes what still waits for the service pointless.
    if (order.kind == Order::Stop || (order.kind == Order::Say && order.interrupt)) s.orders.clear();
    s.orders.push_back(std::move(order));
  }
  s.wake.notify_one();
}

}  // namespace

void backendSpeak(const SpokenText& text) {
  if (!text.voiced) return;
  queue({Order::Say, text.utf8, text.language, text.interrupt});
}

// Nothing to cut or to set before the service was ever asked for: no connection without speech.
bool connected() {
  std::lock_guard<std::mutex> hold(service().lock);
  return service().started;
}

void backendStopSpeaking() {
  if (connected()) queue({Order::Stop, {}, {}});
}

void backendFinishSpeaking() {
  Service& s = service();
  std::unique_lock<std::mutex> hold(s.lock);
  if (!s.started) return;
  s.handed.wait_for(hold, std::chrono::seconds(1), [&] { return s.failed || (s.orders.empty() && !s.handing); });
}

void backendSpeechChanged() {
  if (settings.speech && connected()) queue({Order::Rate, {}, {}, false, settings.speechRate});
}
