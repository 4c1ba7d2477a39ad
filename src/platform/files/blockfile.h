// blockfile.h -- untyped files of 1-byte records, read and written in blocks.
#pragma once

#include <cstdint>
#include <string>

#include "platform/files/hostfile.h"

// Untyped files of 1-byte records, read and written in blocks of up to 65535 bytes; a read is
// taken from the host this much at a time, with a look for a quit request between.
constexpr uint32_t BlockReadSize = 32768;
struct BlockFile : HostFile {};
// An existing file, for reading only; a created one is for writing.
bool blockOpen(BlockFile& file, const std::string& path);
bool blockCreate(BlockFile& file, const std::string& path);
uint32_t blockRead(BlockFile& file, uint8_t* data, uint32_t count);  // bytes really read
void blockWrite(BlockFile& file, const uint8_t* data, uint32_t count);
void blockClose(BlockFile& file);
