#pragma once
// What every shared-memory (Krell) table has: a name and its corruption report.
// A reader that meets Pindle::CorruptionDetectedException hands the exception's
// message to doCorruptionDetected and goes on (CorruptionRule.h).

#include <cstdint>
#include <string>

namespace Krell {

class KrellMapBase {
public:
   explicit KrellMapBase(std::string name) : name_(std::move(name)) {}
   virtual ~KrellMapBase() = default;

   const std::string& name() const noexcept { return name_; }

   // Readers hold the table const; the report is kept beside it.
   void doCorruptionDetected(const std::string& message) const;
   // Reports so far, and the message of the last one (empty when none).
   std::uint64_t corruptionCount() const noexcept { return corruptionCount_; }
   const std::string& lastCorruption() const noexcept { return lastCorruption_; }

protected:
   KrellMapBase(const KrellMapBase&) = default;
   KrellMapBase& operator=(const KrellMapBase&) = default;

private:
   std::string name_;
   mutable std::uint64_t corruptionCount_ = 0;
   mutable std::string lastCorruption_;
};

}  // namespace Krell
