// hostpoll.cpp -- the one poll of the host behind the key and mouse reads: the backend, the pad,
// then the quit request.
#include "platform/core/hostpoll.h"

#include "platform/backend.h"
#include "platform/core/machine.h"
#include "platform/input/gamepad.h"

namespace {

HostPollReader reader = HostPollReader::None;

}  // namespace

void hostPollReset() { reader = HostPollReader::None; }

HostPollReader hostPollReader() { return reader; }

void pollHost(HostPollReader who) {
  reader = who;
  backendPoll();
  padTick();
  reader = HostPollReader::None;
  serviceQuitRequest();
}
