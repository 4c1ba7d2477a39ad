// screenreader.cpp -- whether the desktop's screen reader runs: the accessibility bus's flag.
// Asked once on the session bus, never starting a service that is not running, and answered
// within a fifth of a second; no bus, no answer or no flag is false.
#include <dbus/dbus.h>

#include <cstdlib>

#include "platform/backend.h"

namespace {

constexpr int AnswerMilliseconds = 200;

bool flagOf(DBusMessage* reply) {
  DBusMessageIter args, variant;
  if (!dbus_message_iter_init(reply, &args) || dbus_message_iter_get_arg_type(&args) != DBUS_TYPE_VARIANT) return false;
  dbus_message_iter_recurse(&args, &variant);
  if (dbus_message_iter_get_arg_type(&variant) != DBUS_TYPE_BOOLEAN) return false;
  dbus_bool_t on = FALSE;
  dbus_message_iter_get_basic(&variant, &on);
  return on != FALSE;
}

}  // namespace

bool backendScreenReaderRunning() {
  // Without an address libdbus would try to launch a bus of its own.
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address == nullptr || *address == '\0') return false;
  DBusError error;
  dbus_error_init(&error);
  DBusConnection* bus = dbus_connection_open_private(address, &error);
  if (bus == nullptr) {
    dbus_error_free(&error);
    return false;
  }
  bool running = false;
  if (dbus_bus_register(bus, &error)) {
    DBusMessage* ask =
        dbus_message_new_method_call("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Get");
    const char* interface = "org.a11y.Status";
    const char* property = "ScreenReaderEnabled";
    if (ask != nullptr &&
        dbus_message_append_args(ask, DBUS_TYPE_STRING, &interface, DBUS_TYPE_STRING, &property, DBUS_TYPE_INVALID)) {
      dbus_message_set_auto_start(ask, FALSE);
      DBusMessage* reply = dbus_connection_send_with_reply_and_block(bus, ask, AnswerMilliseconds, &error);
      if (reply != nullptr) {
        running = flagOf(reply);
        dbus_message_unref(reply);
      }
    }
    if (ask != nullptr) dbus_message_unref(ask);
  }
  dbus_error_free(&error);
  dbus_connection_close(bus);
  dbus_connection_unref(bus);
  return running;
}
