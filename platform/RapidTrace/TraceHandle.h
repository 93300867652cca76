#pragma once
// Ring-buffer trace records. A message text is registered once and then
// referred to by its id; a record is a message id with its arguments as text.
// Records are kept only while the handle has a trace file, which holds the
// last `capacity` records (older ones are overwritten) for anyone to read.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace RapidTrace {

using MessageId = std::uint32_t;

struct Record {
   std::string message;
   std::vector<std::string> args;
   friend bool operator==(const Record&, const Record&) = default;
};

class TraceFile {
public:
   static constexpr std::size_t defaultCapacity = 4096;
   explicit TraceFile(std::size_t capacity = defaultCapacity) : capacity_(capacity) {}

   // Oldest first.
   const std::deque<Record>& records() const noexcept { return records_; }
   void append(Record r);

private:
   std::size_t capacity_;
   std::deque<Record> records_;
};

class TraceHandle {
public:
   // The process's default handle: no trace file until one is given.
   static TraceHandle& defaultHandle();

   // Null when records are not kept.
   TraceFile* mtTraceFile() const noexcept { return file_.get(); }
   void mtTraceFileIs(std::unique_ptr<TraceFile> file) noexcept { file_ = std::move(file); }

   MessageId registerMessage(std::string_view text);
   const std::string& message(MessageId id) const { return messages_.at(id); }
   // Kept only with a trace file.
   void record(MessageId id, std::initializer_list<std::string> args);

private:
   std::vector<std::string> messages_;
   std::unique_ptr<TraceFile> file_;
};

}  // namespace RapidTrace
