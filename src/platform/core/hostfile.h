// hostfile.h -- what text and block files share: opening, the checks and the writes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/files/hostfile.h"

// An open by DOS path, or a create (the host file made new and empty), with these open(2)
// flags; false with the failure noted.
bool hostFileOpen(HostFile& file, const std::string& path, int flags);
bool hostFileCreate(HostFile& file, const std::string& path, int flags);
// A run-time error unless the file is open.
void requireOpen(const HostFile& file);
// A write that failed: a run-time error, or where the caller holds write errors the first one
// kept and noted.
void writeFailed(HostFile& file, int error);
// Writes all bytes, or up to the first failure, which writeFailed handles.
void hostFileWrite(HostFile& file, const uint8_t* data, std::size_t count);
