// textfile_test.cpp -- the line rules of text files, their writing, and errors after opening.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/blockfile.h"
#include "platform/files/hostfailure.h"
#include "platform/files/textfile.h"
#include "platform/machine/failure.h"
#include "platform/machine/machine.h"
#include "platform_fixture.h"

namespace {

using TextFileTest = PlatformTest;

// Reads through the same calls as the game and has to run inside run(), where a run-time error
// ends the run and can be looked at. A failed open is only recorded, since ASSERT needs a function
// that returns nothing. After the loop one more read must give an empty line, so a case can have
// at most 100 lines: with more, that read would still find text.
std::vector<std::string> readAll(const std::string& dosPath) {
  std::vector<std::string> lines;
  TextFile f;
  EXPECT_TRUE(textOpenRead(f, dosPath));
  // The bound keeps a reader that never reaches its end from hanging the test.
  while (!textEof(f) && lines.size() < 100) lines.push_back(textReadLine(f));
  EXPECT_EQ(textReadLine(f), "");  // past the end
  textClose(f);
  return lines;
}

TEST_F(TextFileTest, LinesFollowTheGameRules) {
  // Lines of 100 characters up to a CR that is the last byte of a read.
  const std::string filler = std::string(100, 'x') + "\r\n";
  // A filler is 102 bytes long. As many as fit go before the CR, and rest fills the gap, so that
  // the CR is byte number TextReadSize. Were that size 1024, 1023 / 102 would give 10 fillers and
  // a rest of 3: 1020 + 3 bytes of text, then the CR as byte 1024.
  const std::size_t fillers = (TextReadSize - 1) / filler.size(), rest = TextReadSize - 1 - fillers * filler.size();
  std::string crAtBoundary;
  std::vector<std::string> boundaryLines(fillers, std::string(100, 'x'));
  for (std::size_t i = 0; i < fillers; ++i) crAtBoundary += filler;
  // The LF is now the first byte of the second read. A reader that forgot the CR by then would
  // return "\ny" as the last line.
  crAtBoundary += std::string(rest, 'x') + "\r\ny\r\n";
  boundaryLines.push_back(std::string(rest, 'x'));
  boundaryLines.push_back("y");
  // Some cases traced: in "a\r\r\nb" the first CR ends "a", the second ends an empty line and
  // takes the LF with it. Of 300 characters 255 are kept and the other 45 are dropped, not carried
  // into the next line. The literal with code 26 is split in two because the hex escape would
  // otherwise swallow the "cd" after it.
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"CR LF line ends", "ab\r\ncd\r\n", {"ab", "cd"}},
      {"CR alone ends a line", "ab\rcd", {"ab", "cd"}},
      {"lone LF is a character", "a\nb\r\n", {"a\nb"}},
      {"LF only right after CR", "a\r\r\nb", {"a", "", "b"}},
      {"CR LF across the buffer boundary", crAtBoundary, boundaryLines},
      {"code 26 inside a line ends the file",
       std::string("ab\x1A"
                   "cd\r\nef\r\n"),
       {"ab"}},
      {"only code 26 left is the end", std::string("a\r\n\x1A\x1A"), {"a"}},
      {"long line keeps 255 characters", std::string(300, 'a') + "\r\nb", {std::string(255, 'a'), "b"}},
      {"last line without line end", "abc", {"abc"}},
      {"empty file", "", {}},
      {"file of only CR LF", "\r\n", {""}},
  };
  for (const Case& c : cases) {
    dir->write("PIC/T.TXT", c.bytes);
    std::vector<std::string> lines;
    // The file is written from the host's side and read by its DOS path, so each case also goes
    // through the translation of names.
    RunResult r = run([&] { lines = readAll("PIC\\T.TXT"); });
    EXPECT_FALSE(r.ended) << c.what << ": " << r.errorText;
    EXPECT_EQ(lines, c.lines) << c.what;
  }
}

TEST_F(TextFileTest, WrittenLinesEndWithCrLfAndReplaceTheFileUnderItsHostName) {
  // The old text is longer than "one", so a file that is overwritten but not emptied first would
  // show its old end only if the new text were shorter; the comparison of the whole contents below
  // settles it either way.
  dir->write("TEMPORY/map.lab", "old contents that are longer than the new ones\r\n");
  std::string longLine(200, 'z');
  RunResult r = run([&] {
    TextFile f;
    ASSERT_TRUE(textCreate(f, "TEMPORY\\MAP.LAB"));
    textWriteLine(f, "one");
    textWriteLine(f, "");
    textWriteLine(f, longLine);
    textClose(f);
  });
  EXPECT_FALSE(r.ended) << r.errorText;
  EXPECT_EQ(dir->read("TEMPORY/map.lab"), "one\r\n\r\n" + longLine + "\r\n");
  // On a host that tells case apart, a create that did not look for the existing lower-case name
  // would leave a second file here.
  EXPECT_FALSE(std::filesystem::exists(dir->path / "TEMPORY" / "MAP.LAB"));
}

// An open or create that cannot succeed says so by its return value. Run-time errors belong to the
// reads and writes after it. The cases are a missing file, a missing directory, and a directory
// where a file is expected.
TEST_F(TextFileTest, OpeningFailsForMissingFilesAndDirectories) {
  run([] {
    TextFile t;
    BlockFile b;
    EXPECT_FALSE(textOpenRead(t, "PIC\\NOPE.LAB"));
    EXPECT_FALSE(textOpenRead(t, "NODIR\\X.LAB"));
    EXPECT_FALSE(textOpenRead(t, "PIC"));
    EXPECT_FALSE(blockOpen(b, "PIC"));
    EXPECT_FALSE(textCreate(t, "NODIR\\X.LAB"));
    EXPECT_FALSE(blockCreate(b, "PIC"));
  });
}

TEST_F(TextFileTest, BlockFilesReadWhatIsThere) {
  RunResult r = run([] {
    BlockFile f;
    ASSERT_TRUE(blockCreate(f, "TEMPORY\\B.TMP"));
    const uint8_t data[5] = {1, 2, 3, 4, 5};
    blockWrite(f, data, 5);
    blockClose(f);
    uint8_t back[8] = {};
    // Opened in lower case though created in upper case: DOS names do not tell the two apart.
    ASSERT_TRUE(blockOpen(f, "tempory\\b.tmp"));
    // Asking for 8 bytes of a file of 5 is no error: the count returned says how many came, and 0
    // means the end.
    EXPECT_EQ(blockRead(f, back, 8), 5u);
    EXPECT_EQ(back[4], 5);
    EXPECT_EQ(blockRead(f, back, 8), 0u);
    blockClose(f);
    // The largest block the game moves in one call, both ways.
    std::vector<uint8_t> big(65535), again(65535);
    // The pattern must not repeat every 256 bytes, or a block read from the wrong place could
    // pass. The term i / 256 shifts each page: byte 0 is 0, while byte 256 is 1792 + 1, which
    // leaves 1.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i * 7 + i / 256);
    ASSERT_TRUE(blockCreate(f, "TEMPORY\\BIG.TMP"));
    // 65535 is the largest count that 16 bits hold.
    blockWrite(f, big.data(), 65535);
    blockClose(f);
    ASSERT_TRUE(blockOpen(f, "TEMPORY\\BIG.TMP"));
    EXPECT_EQ(blockRead(f, again.data(), 65535), 65535u);
    blockClose(f);
    EXPECT_EQ(again, big);
  });
  EXPECT_FALSE(r.ended) << r.errorText;
}

// The host's memory file fails every read at address 0, and a disk made full for the test every
// write: both stop the program with the run-time error of the operation, naming file and reason.
TEST_F(TextFileTest, HostErrorsAfterOpeningAreRunTimeErrors) {
  // Each body runs as a program of its own and must end with exactly this code and this line. The
  // mark {game} stands for the game's directory, which differs from run to run and is filled in by
  // the loop below.
  struct Case {
    const char* what;
    std::function<void()> body;
    int code;
    std::string line;
  } cases[] = {
      {"text read",
       [] {
         TextFile f;
         ASSERT_TRUE(textOpenRead(f, "C:\\PROC\\SELF\\MEM"));
         textReadLine(f);
       },
       ErrorDiskRead, "Runtime error 100 at C:\\PROC\\SELF\\MEM: disk read error (Input/output error)"},
      {"block write",
       [] {
         BlockFile f;
         ASSERT_TRUE(blockCreate(f, "TEMPORY\\FULL.TXT"));
         uint8_t byte = 1;
         blockWrite(f, &byte, 1);
       },
       ErrorDiskWrite, "Runtime error 101 at {game}\\TEMPORY\\FULL.TXT: disk write error (No space left on device)"},
      {"text write at close",
       [] {
         TextFile f;
         ASSERT_TRUE(textCreate(f, "TEMPORY\\FULL.TXT"));
         // The body goes on to close the file, so the error is met even if the line waits in a
         // buffer until then.
         textWriteLine(f, "x");
         textClose(f);
       },
       ErrorDiskWrite, "Runtime error 101 at {game}\\TEMPORY\\FULL.TXT: disk write error (No space left on device)"},
      {"read of a closed file",
       [] {
         TextFile f;
         textReadLine(f);
       },
       ErrorFileNotOpen, "Runtime error 103: file not open"},
      {"read of a file made for writing",
       [] {
         TextFile f;
         ASSERT_TRUE(textCreate(f, "TEMPORY\\OUT.TXT"));
         // With a line in the file, the refusal to read cannot be mistaken for the end of an empty
         // file.
         textWriteLine(f, "x");
         textReadLine(f);
       },
       ErrorNotOpenForInput, "Runtime error 104 at {game}\\TEMPORY\\OUT.TXT: file not open for input"},
      {"end test of a file made for writing",
       [] {
         TextFile f;
         ASSERT_TRUE(textCreate(f, "TEMPORY\\OUT.TXT"));
         textEof(f);
       },
       ErrorNotOpenForInput, "Runtime error 104 at {game}\\TEMPORY\\OUT.TXT: file not open for input"},
      {"write to a file opened for reading",
       [] {
         TextFile f;
         ASSERT_TRUE(textOpenRead(f, "PIC\\IN.TXT"));
         textReadLine(f);
         textWriteLine(f, "lost");
       },
       ErrorNotOpenForOutput, "Runtime error 105 at {game}\\PIC\\IN.TXT: file not open for output"},
  };
  dir->write("PIC/IN.TXT", "a\r\nb\r\n");
  HarnessSetup setup = dir->setup();
  setup.idleLimit = 1000;
  // The fault goes by file name, so OUT.TXT and IN.TXT in the same run are written and read as
  // usual.
  setup.faults = {{"FULL.TXT", ENOSPC}};
  harnessStart(setup);
  std::string game = dir->dosDir();
  // Drops the last character of the directory, its separator, because the expected lines put their
  // own backslash after {game}.
  game.pop_back();
  for (const Case& c : cases) {
    RunResult r = run(c.body);
    std::string line = c.line;
    // 6 is the length of "{game}". Lines without the mark, such as the one for error 103, stay as
    // they are.
    if (std::size_t at = line.find("{game}"); at != std::string::npos) line.replace(at, 6, game);
    EXPECT_TRUE(r.ended) << c.what;
    EXPECT_EQ(r.exitCode, c.code) << c.what;
    EXPECT_EQ(r.errorText, line) << c.what;
  }
  EXPECT_EQ(dir->read("PIC/IN.TXT"), "a\r\nb\r\n") << "the reader's file stays as it was";
}

// A FIFO, a device or a socket is no file: it is refused at once like a missing file, for reading
// and for writing, so that the game neither blocks on opening it nor reads it without end.
TEST_F(TextFileTest, FilesThatAreNotRegularAreRefusedWithoutWaiting) {
  const std::filesystem::path pic = dir->path / "PIC";
  // Opening a FIFO for reading normally waits for a writer. None ever comes here, so an open that
  // waits would hang the test.
  ASSERT_EQ(::mkfifo((pic / "FIFO.TXT").c_str(), 0644), 0);
  // The link itself is harmless to open; what counts is the device it leads to, whose zeros never
  // end.
  std::filesystem::create_symlink("/dev/zero", pic / "ZERO.TXT");
  int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::string socketPath = (pic / "SOCK.TXT").string();
  // Strictly less, because the path needs a zero byte after it. The copy below writes none; it
  // comes from the zeroed address.
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  socketPath.copy(address.sun_path, socketPath.size());
  // Binding is what makes the socket appear as a file in the directory.
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  struct Case {
    const char* name;
    const char* reason;  // a socket cannot even be opened
  } cases[] = {{"FIFO.TXT", "it is a FIFO, not a regular file"},
               {"ZERO.TXT", "it is a character device, not a regular file"},
               {"SOCK.TXT", "No such device or address"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = std::string("PIC\\") + c.name;
    RunResult r = run([&] {
      TextFile text;
      EXPECT_FALSE(textOpenRead(text, path));
      // Asked right after the first open, before the three calls below can leave a reason of their
      // own.
      EXPECT_EQ(lastHostFailure(), "cannot open " + (pic / c.name).string() + ": " + c.reason);
      BlockFile block;
      EXPECT_FALSE(blockOpen(block, path));
      EXPECT_FALSE(textCreate(text, path));
      EXPECT_FALSE(blockCreate(block, path));
    });
    EXPECT_FALSE(r.ended) << r.errorText;
  }
  ::close(sock);
  // The two create calls are the danger here: a create that replaced what it found would have left
  // a regular file.
  EXPECT_TRUE(std::filesystem::is_fifo(pic / "FIFO.TXT")) << "a refused file is left as it was";
}

}  // namespace
