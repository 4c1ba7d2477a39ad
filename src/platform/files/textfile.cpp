// textfile.cpp -- text files with the game's line rules over host files.
#include "platform/files/textfile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/backend.h"
#include "platform/core/hostcalls.h"
#include "platform/core/hostfile.h"
#include "platform/core/machine.h"
#include "platform/machine/failure.h"

namespace {

constexpr std::size_t MaxLine = 255;
constexpr int EndOfFile = -1;
constexpr uint8_t CtrlZ = 26;

// A file made for writing is not read from, nor one opened for reading written to: the
// write buffer and the read buffer are the same bytes.
void requireInput(const TextFile& file) {
  requireOpen(file);
  if (file.writing) runtimeError(ErrorNotOpenForInput, "file not open for input", fileDosPath(file), 0);
}

void requireOutput(const TextFile& file) {
  requireOpen(file);
  if (!file.writing) runtimeError(ErrorNotOpenForOutput, "file not open for output", fileDosPath(file), 0);
}

// The next character without taking it; EndOfFile at the host's end or at code 26.
int peek(TextFile& file) {
  requireInput(file);
  if (file.position >= file.filled) {
    if (file.hostEnd) return EndOfFile;
    file.buffer.resize(TextReadSize);
    ssize_t n;
    do n = hostRead(file.fd, file.buffer.data(), file.buffer.size());
    while (n < 0 && errno == EINTR);
    if (n < 0) runtimeError(ErrorDiskRead, "disk read error", fileDosPath(file), errno);
    // An endless file must not keep the game from a quit request, the window's close included.
    backendCheckQuit();
    serviceQuitRequest();
    file.position = 0;
    file.filled = static_cast<std::size_t>(n);
    if (n == 0) {
      file.hostEnd = true;
      return EndOfFile;
    }
  }
  uint8_t c = file.buffer[file.position];
  if (c == CtrlZ) {
    // Whatever follows the end-of-file mark does not exist for the reader.
    file.hostEnd = true;
    file.position = file.filled;
    return EndOfFile;
  }
  return c;
}

void flush(TextFile& file) {
  hostFileWrite(file, file.buffer.data(), file.filled);
  file.filled = 0;
}

}  // namespace

bool textOpenRead(TextFile& file, const std::string& path) {
  file = {};
  return hostFileOpen(file, path, O_RDONLY);
}

bool textCreate(TextFile& file, const std::string& path) {
  file = {};
  if (!hostFileCreate(file, path, O_WRONLY)) return false;
  file.writing = true;
  file.buffer.reserve(TextBufferSize * 2);
  return true;
}

std::string textReadLine(TextFile& file) {
  std::string line;
  for (;;) {
    int c = peek(file);
    if (c == EndOfFile) break;
    if (c == '\r') {
      ++file.position;
      if (peek(file) == '\n') ++file.position;
      break;
    }
    // The rest of the line as far as it is in the buffer, in one piece: a picture's rows are
    // read by the hundred thousand bytes.
    const uint8_t* begin = file.buffer.data() + file.position;
    const uint8_t* end = file.buffer.data() + file.filled;
    const uint8_t* stop = begin;
    while (stop < end && *stop != '\r' && *stop != CtrlZ) ++stop;
    const auto count = static_cast<std::size_t>(stop - begin);
    if (line.size() < MaxLine)
      line.append(reinterpret_cast<const char*>(begin), std::min(count, MaxLine - line.size()));
    file.position += count;
  }
  return line;
}

bool textEof(TextFile& file) { return peek(file) == EndOfFile; }

void textWriteLine(TextFile& file, const std::string& line) {
  requireOutput(file);
  file.buffer.resize(file.filled);
  file.buffer.insert(file.buffer.end(), line.begin(), line.end());
  file.buffer.push_back('\r');
  file.buffer.push_back('\n');
  file.filled = file.buffer.size();
  if (file.filled >= TextBufferSize) flush(file);
}

bool textCopyLines(TextFile& from, TextFile& to, const std::function<void(int, std::string&)>& edit) {
  int number = 0;
  do {
    std::string line = textReadLine(from);
    if (edit) edit(number, line);
    textWriteLine(to, line);
    ++number;
  } while (!textEof(from) && to.writeError == 0);
  return to.writeError == 0;
}

void textClose(TextFile& file) {
  requireOpen(file);
  if (file.writing) flush(file);
  int fd = file.fd;
  file.fd = -1;
  if (::close(fd) == 0) return;
  if (file.writing)
    writeFailed(file, errno);
  else
    runtimeError(ErrorDiskRead, "disk read error", fileDosPath(file), errno);
}
