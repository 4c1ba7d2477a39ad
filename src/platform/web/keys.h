// keys.h -- the browser's key names as the platform core's host keys. No browser API here, so the
// tests check it natively.
#pragma once

#include <cstdint>
#include <string>

#include "platform/input/hostkey.h"

// Modifier bits the page sends with a key.
constexpr uint8_t WebShift = 1;
constexpr uint8_t WebCtrl = 2;
constexpr uint8_t WebAlt = 4;
constexpr uint8_t WebMeta = 8;

// A keydown's `key` value (UTF-8) and its modifiers.
HostKey webHostKey(const std::string& key, uint8_t modifiers);
