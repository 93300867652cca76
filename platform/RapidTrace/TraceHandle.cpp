/*
 * Turns message ids, which are indexes into messages_, into text records in a bounded queue.
 */
#include "RapidTrace/TraceHandle.h"

namespace RapidTrace {

void TraceFile::append(Record r) {
   // Without this, capacity 0 would call pop_front on an empty deque.
   if (capacity_ == 0) return;
   if (records_.size() == capacity_) records_.pop_front();
   records_.push_back(std::move(r));
}

TraceHandle& TraceHandle::defaultHandle() {
   static TraceHandle handle;
   return handle;
}

MessageId TraceHandle::registerMessage(std::string_view text) {
   messages_.emplace_back(text);
   return static_cast<MessageId>(messages_.size() - 1);
}

void TraceHandle::record(MessageId id, std::initializer_list<std::string> args) {
   if (!file_) return;
   // An unregistered id throws std::out_of_range here.
   file_->append({message(id), std::vector<std::string>(args)});
}

}  // namespace RapidTrace
