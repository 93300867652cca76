#include "Hardware/Velk/PpmcLabelSharingCliHelper.h"

#include <algorithm>
#include <charconv>
#include <utility>
#include <vector>

#include "porlet/AttrInfo.h"

namespace Hardware::Velk {

PpmcEntry ppmcEntry(const std::array<std::uint32_t, ppmcEntryWords>& words) noexcept {
   PpmcEntry e;
   e.valid = (words[0] & 1) != 0;
   e.key = words[1];
   e.qosLabel = static_cast<std::uint16_t>(words[2] & 0xffff);
   e.aclLabel = static_cast<std::uint16_t>(words[2] >> 16);
   e.pbrLabel = static_cast<std::uint16_t>(words[3] & 0xffff);
   return e;
}

namespace {

// v in decimal, right-justified in width columns; returns the end.
char* decimalCell(char* at, std::uint32_t v, int width) {
   char digits[10];
   char* const end = std::to_chars(digits, digits + sizeof digits, v).ptr;
   for (auto n = end - digits; n < width; ++n) *at++ = ' ';
   return std::copy(digits, end, at);
}

// v as 0x and eight hexadecimal digits.
char* hexCell(char* at, std::uint32_t v) {
   *at++ = '0';
   *at++ = 'x';
   for (int shift = 28; shift >= 0; shift -= 4) *at++ = "0123456789abcdef"[(v >> shift) & 0xf];
   return at;
}

// The text row "%5u %7u 0x%08x %5u %5u %5u\n", NUL-terminated. Made here: the
// six numbers through a format string would cost three times the row.
void textRow(char (&row)[64], FapId fap, std::uint32_t index, const PpmcEntry& e) {
   char* at = decimalCell(row, fap, 5);
   *at++ = ' ';
   at = decimalCell(at, index, 7);
   *at++ = ' ';
   at = hexCell(at, e.key);
   for (const std::uint16_t label : {e.qosLabel, e.aclLabel, e.pbrLabel}) {
      *at++ = ' ';
      at = decimalCell(at, label, 5);
   }
   *at++ = '\n';
   *at = '\0';
}

}  // namespace

void PpmcLabelSharingCliHelper::printLabelSharingPpmcHelper(porlet::Printer& printer) const {
   const auto format = printer.format();
   const bool text = printer.isText();
   printer.addFrills("  FAP   Index        Key   QoS   ACL   PBR\n");
   if (!table_) return;

   // The directory may name a FAP twice; its first array is the one read, so
   // printing it again would only repeat its entries (and their JSON keys).
   std::vector<FapId> faps = table_->faps();
   std::sort(faps.begin(), faps.end());
   faps.erase(std::unique(faps.begin(), faps.end()), faps.end());

   porlet::StringAttrInfo entryKey("entry", format);
   porlet::Attr32Info fap("fap", format), index("index", format), key("key", format);
   porlet::Attr32Info qos("qosLabel", format), acl("aclLabel", format), pbr("pbrLabel", format);
   // maxEntries() counts only entries the chunk backs: the loop stays inside it.
   const std::uint32_t entries = table_->maxEntries();
   for (const FapId f : faps) {
      for (std::uint32_t i = 0; i < entries; ++i) {
         const PpmcEntry e = ppmcEntry(table_->entryWords<ppmcEntryWords>(f, i));
         if (!e.valid) continue;
         if (text) {
            char row[64];
            textRow(row, f, i, e);
            printer.addFrills("%s", row);
            continue;
         }
         char name[24];
         char* end = std::to_chars(name, name + 8, unsigned{f}).ptr;
         *end++ = ':';
         end = std::to_chars(end, name + sizeof name, i).ptr;
         entryKey.setValue(name, static_cast<std::size_t>(end - name));
         fap.setValue(f);
         index.setValue(i);
         key.setValue(e.key);
         qos.setValue(e.qosLabel);
         acl.setValue(e.aclLabel);
         pbr.setValue(e.pbrLabel);
         printer.startDictEntry(entryKey);
         printer.addAttributesJson(fap, index, key, qos, acl, pbr);
         printer.endDictEntry();
      }
   }
}

namespace {

PpmcLabelSharingCliHelperMaker& maker() {
   static PpmcLabelSharingCliHelperMaker m;
   return m;
}

}  // namespace

PpmcLabelSharingCliHelper::Ptr ppmcLabelSharingCliHelperFactory(const PpmcTable::PtrConst& table) {
   if (const auto& m = maker()) return m(table);
   return Pindle::make<PpmcLabelSharingCliHelper>(table);
}

PpmcLabelSharingCliHelperMaker ppmcLabelSharingCliHelperMakerIs(PpmcLabelSharingCliHelperMaker m) {
   return std::exchange(maker(), std::move(m));
}

}  // namespace Hardware::Velk
