// The print buffer on real descriptors: flushing, failed writes and the
// user's interrupt.
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "porlet/PorletBuffer.h"
#include "porlet/Printer.h"
#include "porlet/SigIntException.h"

namespace {

using Agent::OutputFormat;

// A pipe whose read end is drained by a thread into a string.
class PipeReader {
public:
   // The thread starts last because it reads from `readFd_` at once. It keeps the pipe drained, so
   // a test can write more than the pipe holds without blocking for good.
   PipeReader() {
      int fds[2];
      if (pipe(fds) != 0) throw std::runtime_error("pipe");
      readFd_ = fds[0];
      writeFd_ = fds[1];
      reader_ = std::thread([this] {
         char chunk[65536];
         ssize_t n;
         while ((n = read(readFd_, chunk, sizeof chunk)) > 0)
            data_.append(chunk, static_cast<std::size_t>(n));
      });
   }
   // The write end has to close before the join: the thread leaves its loop when `read` returns 0,
   // which needs every write end closed. After `finish` the thread is already joined, hence the
   // `joinable` test.
   ~PipeReader() {
      closeWriteEnd();
      if (reader_.joinable()) reader_.join();
      close(readFd_);
   }
   int fd() const { return writeFd_; }
   // Ends the stream and returns everything that went through.
   const std::string& finish() {
      // `data_` belongs to the thread until the join, so it is read after that. Call this once, as
      // a second join on the same thread would throw.
      closeWriteEnd();
      reader_.join();
      return data_;
   }

private:
   void closeWriteEnd() {
      if (writeFd_ >= 0) close(writeFd_);
      // -1 marks the end as closed, so the destructor does not close the number again after
      // `finish`, when it may belong to another file.
      writeFd_ = -1;
   }
   int readFd_ = -1;
   int writeFd_ = -1;
   std::string data_;
   std::thread reader_;
};

std::string rowText(int i) {
   char line[64];
   // 8 + 1 + 8 + 1 + 10 + 1 characters make 29 bytes a row, well within the array, and 120000 rows
   // come to 3480000 bytes.
   int n = std::snprintf(line, sizeof line, "%8d %08x %-10s\n", i, static_cast<unsigned>(i) * 7919u,
                         i % 2 ? "Ethernet1" : "Po10");
   return std::string(line, static_cast<std::size_t>(n));
}

// Over 3 MiB of rows arrive complete and in order, whatever the buffer size:
// the default 1 MiB, and small buffers that every row or frill overflows.
TEST(PorletBuffer, OutputBeyondTheBufferArrivesCompleteAndInOrder) {
   const int rows = 120000;
   std::string expected;
   for (int i = 0; i < rows; ++i) expected += rowText(i);
   // One frill larger than the largest buffer tried, and by 17 bytes no multiple of it.
   const std::string big(3 * 1048576 + 17, 'x');
   expected += big;
   ASSERT_GT(expected.size(), 3u * 1048576u);
   for (std::size_t size :
        {std::size_t{0}, std::size_t{1}, std::size_t{16}, std::size_t{1048576}}) {
      PipeReader pipe;
      {
         porlet::Printer p(pipe.fd(), OutputFormat::formatText, true, false, true, size);
         porlet::IntAttrInfo index("index");
         porlet::Attr32Info hash("hash");
         porlet::StringAttrInfo name("name");
         for (int i = 0; i < rows; ++i) {
            index.setValue(i);
            hash.setValue(static_cast<unsigned>(i) * 7919u);
            name.setValue(i % 2 ? "Ethernet1" : "Po10");
            p.addAttributes("%8d %08x %-10s\n", index, hash, name);
         }
         p.addFrills("%s", big.c_str());
      }
      const std::string& got = pipe.finish();
      ASSERT_EQ(got.size(), expected.size()) << "buffer size " << size;
      // Compared as a bool so that a mismatch does not print megabytes of text.
      EXPECT_TRUE(got == expected) << "buffer size " << size;
   }
}

TEST(PorletBuffer, FlushesWhenFullAndOnRequest) {
   PipeReader pipe;
   {
      porlet::PorletBuffer buffer(pipe.fd(), 8, 0);
      buffer.write("12345678");
      // Filling the buffer exactly does not flush it; the next byte that finds no room does.
      EXPECT_EQ(buffer.pending(), 8u);
      buffer.put('9');  // no room: the eight go out first
      EXPECT_EQ(buffer.pending(), 1u);
      buffer.printf("%s", "abcdefghijklmnop");  // longer than the buffer: out, then it grows
      EXPECT_EQ(buffer.pending(), 16u);
      EXPECT_GE(buffer.capacity(), 16u);
      buffer.write("tail");
      buffer.flush();
      EXPECT_EQ(buffer.pending(), 0u);
      EXPECT_FALSE(buffer.failed());
      buffer.write("at destruction");
   }
   EXPECT_EQ(pipe.finish(), "123456789abcdefghijklmnoptailat destruction");
}

TEST(PorletBuffer, PrinterOptionsDecideWhenOutputLeaves) {
   struct Case {
      bool unbuffered;
      bool flushAtEnd;
      // The eight bytes are {"fap":7 with the object still open; `end` adds the brace and the
      // newline, which makes ten when nothing flushes them.
      std::size_t pendingAfterRow;
      std::size_t pendingAfterEnd;
   };
   // In the last case neither option sends the output, so it leaves when the printer is destroyed.
   for (const Case& c :
        {Case{false, true, 8, 0}, Case{true, true, 0, 0}, Case{false, false, 8, 10}}) {
      PipeReader pipe;
      {
         porlet::Printer p(pipe.fd(), OutputFormat::formatJson, true, c.unbuffered, c.flushAtEnd);
         p.start();
         p.addAttributesJson(porlet::Attr32Info("fap", 7));
         EXPECT_EQ(p.buffer().pending(), c.pendingAfterRow);
         p.end();
         EXPECT_EQ(p.buffer().pending(), c.pendingAfterEnd);
      }
      EXPECT_EQ(pipe.finish(), "{\"fap\":7}\n");
   }
}

class PorletBrokenOutput : public testing::Test {
protected:
   void SetUp() override {
      // The default disposition: a SIGPIPE that got through would end the test.
      struct sigaction dfl {};
      dfl.sa_handler = SIG_DFL;
      sigemptyset(&dfl.sa_mask);
      sigaction(SIGPIPE, &dfl, &saved_);
   }
   void TearDown() override { sigaction(SIGPIPE, &saved_, nullptr); }
   // A SIGPIPE raised while blocked stays pending and would strike once unblocked, so a writer
   // that blocks it must also take it off.
   static bool sigPipePending() {
      sigset_t set;
      sigemptyset(&set);
      sigpending(&set);
      return sigismember(&set, SIGPIPE) == 1;
   }
   struct sigaction saved_ {};
};

// Like `show ... | head`: the reader goes away in the middle of the output.
TEST_F(PorletBrokenOutput, ClosedPipeIsRememberedAndOutputStops) {
   int fds[2];
   ASSERT_EQ(pipe(fds), 0);
   close(fds[0]);
   {
      porlet::PorletBuffer buffer(fds[1], 4096, 1);
      porlet::RendererV2 r(OutputFormat::formatText, &buffer);
      // The numbers come to 48890 bytes, about twelve times the buffer, so writes to the closed
      // pipe happen inside the loop.
      for (int i = 0; i < 10000; ++i) r.addFrills("%d\n", i);
      ASSERT_TRUE(buffer.failed());
      EXPECT_EQ(buffer.writeError(), EPIPE);
      r.addFrills("more after the failure\n");
      buffer.flush();
      EXPECT_EQ(buffer.writeError(), EPIPE);
   }
   EXPECT_FALSE(sigPipePending());
   sigset_t mask;
   // With no new set given, this call just reads the mask.
   pthread_sigmask(SIG_SETMASK, nullptr, &mask);
   EXPECT_FALSE(sigismember(&mask, SIGPIPE)) << "SIGPIPE left blocked";
   close(fds[1]);
}

TEST_F(PorletBrokenOutput, BadDescriptorIsRemembered) {
   for (int fd : {-1, 1000}) {
      porlet::Printer p(fd, OutputFormat::formatJson);
      p.start();
      p.addAttributesJson(porlet::Attr32Info("fapId", 1));
      p.end();
      p.flush();
      EXPECT_EQ(p.buffer().writeError(), EBADF) << fd;
   }
}

// `raise` returns after the handler has run, so the tests can read the count right away. It is set
// back in `SetUp` because the tests share it.
int hostSigInts = 0;
extern "C" void hostSigIntHandler(int) {
   ++hostSigInts;
}

class PorletInterrupt : public testing::Test {
protected:
   void SetUp() override {
      struct sigaction host {};
      host.sa_handler = hostSigIntHandler;
      sigemptyset(&host.sa_mask);
      sigaction(SIGINT, &host, &saved_);
      hostSigInts = 0;
   }
   void TearDown() override { sigaction(SIGINT, &saved_, nullptr); }
   static void (*currentHandler())(int) {
      struct sigaction now {};
      // A null new action makes this a query that changes nothing.
      sigaction(SIGINT, nullptr, &now);
      return now.sa_handler;
   }
   struct sigaction saved_ {};
};

// A real SIGINT while printing: the next write raises the exception, what was
// written before it reaches the descriptor, and the host's handler is back
// once the printer is gone.
TEST_F(PorletInterrupt, SigIntRaisesFromTheWritersAndRestoresTheHandler) {
   PipeReader pipe;
   {
      porlet::Printer p(pipe.fd(), OutputFormat::formatText);
      EXPECT_NE(currentHandler(), &hostSigIntHandler);
      p.addFrills("row 1\n");
      ASSERT_EQ(::raise(SIGINT), 0);
      EXPECT_EQ(hostSigInts, 0);
      try {
         // The check comes before the text is taken, so "row 2" is missing from the output
         // expected below.
         p.addFrills("row 2\n");
         ADD_FAILURE() << "no interrupt";
      } catch (const porlet::SigIntException& e) {
         // What the views do: the line goes straight on the descriptor, after
         // what the printer had been handed.
         dprintf(pipe.fd(), "aborting %s\n", e.what());
      }
      EXPECT_NO_THROW(p.addFrills("after\n")) << "the interrupt is raised once";
   }
   EXPECT_EQ(currentHandler(), &hostSigIntHandler);
   ::raise(SIGINT);
   EXPECT_EQ(hostSigInts, 1);
   EXPECT_EQ(pipe.finish(),
             std::string("row 1\naborting ") + porlet::SigIntException().what() + "\nafter\n");
}

// Every writer call sees the interrupt, in both formats.
TEST_F(PorletInterrupt, EveryCallChecks) {
   using Call = void (*)(porlet::RendererV2&);
   const Call calls[] = {
       [](porlet::RendererV2& r) { r.start(); },
       [](porlet::RendererV2& r) { r.end(); },
       [](porlet::RendererV2& r) { r.startList("l"); },
       [](porlet::RendererV2& r) { r.endList(); },
       [](porlet::RendererV2& r) { r.startListEntry(); },
       [](porlet::RendererV2& r) { r.startDict("d"); },
       [](porlet::RendererV2& r) { r.startDictEntry(porlet::StringAttrInfo("k", "v")); },
       [](porlet::RendererV2& r) { r.startSubmodel("s"); },
       [](porlet::RendererV2& r) { r.endSubmodel(); },
       [](porlet::RendererV2& r) { r.addAttributes("%d", porlet::IntAttrInfo("i", 1)); },
       [](porlet::RendererV2& r) { r.addAttributesJson(porlet::IntAttrInfo("i", 1)); },
       [](porlet::RendererV2& r) { r.addFrills("x"); },
       [](porlet::RendererV2& r) { r.writeString("0x", 4); },
       [](porlet::RendererV2& r) { r._addJsonKeyValuePair("k", 1); },
   };
   for (OutputFormat format : {OutputFormat::formatText, OutputFormat::formatJson}) {
      int index = 0;
      for (Call call : calls) {
         // A new buffer and renderer for each call keep one call's open containers and thrown
         // interrupt from affecting the next. The final 1 makes the buffer watch for interrupts,
         // and the descriptor can be -1 because no output is looked at.
         porlet::PorletBuffer buffer(-1, 64, 1);
         porlet::RendererV2 r(format, &buffer, true);
         porlet::interrupt::raise();
         EXPECT_THROW(call(r), porlet::SigIntException)
             << "call " << index << " format " << static_cast<int>(format);
         ++index;
      }
   }
}

TEST_F(PorletInterrupt, NestedPrintersRestoreOnlyWhenTheLastGoes) {
   {
      porlet::Printer outer(-1, OutputFormat::formatText);
      { porlet::Printer inner(-1, OutputFormat::formatText); }
      // The inner printer is gone by now, yet the outer one still needs the handler; restoring it
      // with the inner would send the signal below to the host.
      EXPECT_NE(currentHandler(), &hostSigIntHandler);
      ::raise(SIGINT);
      EXPECT_EQ(hostSigInts, 0);
      EXPECT_THROW(outer.addFrills("x"), porlet::SigIntException);
   }
   EXPECT_EQ(currentHandler(), &hostSigIntHandler);
}

TEST_F(PorletInterrupt, BufferWithoutInterruptLeavesSigIntAlone) {
   porlet::PorletBuffer buffer(-1, 64, 0);
   EXPECT_EQ(currentHandler(), &hostSigIntHandler);
   porlet::interrupt::raise();
   EXPECT_NO_THROW(buffer.write("x"));
   // The flag is global and this buffer did not consume it; left set, it could make a later test's
   // first write throw.
   porlet::interrupt::pending = 0;
}

// The reader stopped reading and the pipe is full: a SIGINT frees the
// blocked write, and the next call raises the interrupt.
TEST_F(PorletInterrupt, SigIntEndsAWriteBlockedOnAFullPipe) {
   // The read end stays open and unread, so writes block once the pipe is full; closing it would
   // give EPIPE instead.
   int fds[2];
   ASSERT_EQ(pipe(fds), 0);
   // The signal has to reach this very thread, since it is the one blocked in the write; sent to
   // the process, it could be handled on the other thread.
   const pthread_t self = pthread_self();
   {
      porlet::Printer p(fds[1], OutputFormat::formatText);
      std::thread interrupter([self] {
         // Leaves time for the main thread to reach the blocking write.
         std::this_thread::sleep_for(std::chrono::milliseconds(100));
         pthread_kill(self, SIGINT);
      });
      const std::string chunk(1 << 20, 'x');
      p.addFrills("%s", chunk.c_str());
      p.flush();  // blocks until the interrupt
      interrupter.join();
      EXPECT_THROW(p.addFrills("y"), porlet::SigIntException);
      // The cut-off write counts as an interrupt and not as a write error.
      EXPECT_FALSE(p.buffer().failed());
   }
   close(fds[0]);
   close(fds[1]);
}

}  // namespace
