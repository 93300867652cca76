/*
 * Turns the "shadows" node of the state file into a ShadowState, checking counts, indexes and
 * duplicates on the way. readShadows is the entry point and calls one helper for each kind of
 * table; the helpers share no state and return filled structs. It reads the typed in-LIF, EEDB AC
 * and PPMC tables before the generic ones, because a generic table is refused when a typed one
 * already has its name. A failed check calls fail on the JSON node at fault, and the code after it
 * relies on that call not returning.
 */
#include "state/Shadows.h"

#include <algorithm>
#include <limits>
#include <set>

#include "Hardware/VelkTunnel/ShadowChunkFormat.h"

namespace velkshow {

namespace {

// These bounds are 64 bits wide because number takes its limit, and gives its result, in a range
// that also has to hold u64max.
constexpr std::uint64_t u32max = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint64_t u64max = std::numeric_limits<std::uint64_t>::max();

// Returns the bytes in table order, whichever form was used. The result may be shorter than an
// entry; the caller compares it with the entry size.
std::vector<std::byte> readBytes(const JsonNode& n) {
   // Either 32-bit little-endian words or a string of hexadecimal byte pairs.
   std::vector<std::byte> out;
   if (n.value().is_array()) {
      for (std::size_t i = 0, count = n.array(); i < count; ++i) {
         const auto w = static_cast<std::uint32_t>(n.at(i).number(u32max));
         // The lowest byte goes first whatever the byte order of the host: the word 0x88a88100
         // becomes 00 81 a8 88.
         for (int b = 0; b < 4; ++b) out.push_back(static_cast<std::byte>((w >> (8 * b)) & 0xff));
      }
      return out;
   }
   std::string s = n.string();
   // Spaces are removed before the pairs are formed, so they are free to stand anywhere: "0081
   // a888" and "00 81 a8 88" give the same four bytes.
   std::erase(s, ' ');
   // Both tests protect the loop below. An odd length would leave a single digit as the last pair,
   // and std::stoul would throw on a pair such as "zz" or accept a sign as in "+1".
   if (s.size() % 2 != 0 || s.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
      n.fail("expected hexadecimal byte pairs such as \"00 81 a8 88\"");
   }
   for (std::size_t i = 0; i < s.size(); i += 2) {
      out.push_back(static_cast<std::byte>(std::stoul(s.substr(i, 2), nullptr, 16)));
   }
   return out;
}

// Reads one generic table. The entry size and the entries per FAP are read before "faps", since
// each entry is checked against them.
TableState readTable(const JsonNode& n) {
   n.object({"name", "entrySize", "entriesPerFap", "faps"});
   n.require("name");
   n.require("entrySize");
   n.require("entriesPerFap");
   TableState t;
   t.name = n["name"].string();
   // The name must be strictly shorter than tableNameSize, which gives the limit of 31 characters
   // in the message.
   if (t.name.empty() || t.name.size() >= Hardware::VelkTunnel::ShadowChunk::tableNameSize) {
      n["name"].fail("expected a name of 1 to 31 characters");
   }
   t.entrySize = static_cast<std::uint32_t>(n["entrySize"].number(1 << 20));
   if (t.entrySize == 0) n["entrySize"].fail("expected a number from 1 to 1048576");
   t.entriesPerFap = static_cast<std::uint32_t>(n["entriesPerFap"].number(1 << 20));
   if (!n.has("faps")) return t;
   const JsonNode faps = n["faps"];
   std::set<Hardware::Velk::FapId> seen;
   for (std::size_t i = 0, count = faps.array(); i < count; ++i) {
      const JsonNode f = faps.at(i);
      f.object({"fap", "entries"});
      f.require("fap");
      TableFapState fs;
      // "systemWide" is the one array of a table that is the same on every FAP.
      if (f["fap"].value() == "systemWide") {
         // The null id stands for the system-wide array. It goes through the same set as the
         // numbered FAPs, so a second "systemWide" is refused as well.
         fs.fap = Hardware::Velk::fapIdNull;
      } else {
         fs.fap = static_cast<Hardware::Velk::FapId>(f["fap"].number(0x7ff));
      }
      if (!seen.insert(fs.fap).second) f["fap"].fail("FAP listed twice in this table");
      if (f.has("entries")) {
         const JsonNode entries = f["entries"];
         for (std::size_t j = 0, n2 = entries.array(); j < n2; ++j) {
            const JsonNode e = entries.at(j);
            e.object({"index", "bytes"});
            e.require("index");
            e.require("bytes");
            TableEntryState es;
            es.index = static_cast<std::uint32_t>(e["index"].number(u32max));
            // Indexes count from 0: with entriesPerFap 4 the last one is 3. With entriesPerFap 0
            // no index passes, so the table can have no entries.
            if (es.index >= t.entriesPerFap) {
               e["index"].fail("expected an index below entriesPerFap (" +
                               std::to_string(t.entriesPerFap) + ")");
            }
            es.bytes = readBytes(e["bytes"]);
            // The size is checked after conversion, in bytes: with entrySize 8 two words fit,
            // while three words make 12 bytes and fail. Fewer bytes than entrySize are accepted
            // and kept at their own length.
            if (es.bytes.size() > t.entrySize) {
               e["bytes"].fail(std::to_string(es.bytes.size()) + " bytes do not fit an entry of " +
                               std::to_string(t.entrySize));
            }
            fs.entries.push_back(std::move(es));
         }
      }
      t.faps.push_back(std::move(fs));
   }
   return t;
}

// Reads one exact-match entry. Key and payload may be given with fewer words than they have room
// for; the words left out are zero.
SemEntryState readSemEntry(const JsonNode& n) {
   n.object({"keyType", "key", "faps", "payload"});
   n.require("keyType");
   n.require("key");
   n.require("faps");
   n.require("payload");
   SemEntryState e;
   e.keyType = static_cast<Hardware::VelkTunnel::SemKeyType>(n["keyType"].number(u32max));
   const JsonNode key = n["key"];
   const std::size_t words = key.array();
   // The count is checked before the loop, which would otherwise write past the four key words. A
   // key given as [5, 6] leaves the other words as key{} set them.
   if (words < 1 || words > 4) key.fail("expected 1 to 4 key words");
   for (std::size_t i = 0; i < words; ++i) {
      e.key[i] = static_cast<std::uint32_t>(key.at(i).number(u32max));
   }
   const JsonNode faps = n["faps"];
   if (faps.value() == "all") {
      // With "all" the list of FAPs stays empty, so a user of the entry has to look at allFaps
      // first.
      e.allFaps = true;
   } else {
      const std::size_t count = faps.array();
      // An empty list is refused because the entry would then apply to no FAP; "all" is the way to
      // name every one.
      if (count == 0) faps.fail("expected \"all\" or a list of FAP ids from 0 to 126");
      for (std::size_t i = 0; i < count; ++i) {
         e.faps.push_back(static_cast<std::uint8_t>(faps.at(i).number(126)));
      }
   }
   const JsonNode payload = n["payload"];
   const std::size_t pw = payload.array();
   if (pw < 1 || pw > 3) payload.fail("expected 1 to 3 payload words");
   // The zeros fill the words not given: a payload of [7] becomes 7, 0, 0.
   std::uint32_t p[3] = {0, 0, 0};
   for (std::size_t i = 0; i < pw; ++i)
      p[i] = static_cast<std::uint32_t>(payload.at(i).number(u32max));
   e.payload = {p[0], p[1], p[2]};
   return e;
}

// The two LIF limits are the largest values of 22 and 19 bits, 4194303 and 524287. The braces fill
// GlemSlotState by position, so their order must follow its fields.
GlemSlotState readGlemSlot(const JsonNode& n) {
   n.object({"fap", "globalOutlif", "localOutlif"});
   n.require("fap");
   n.require("globalOutlif");
   n.require("localOutlif");
   // The widths of the slot's fields.
   return {static_cast<Hardware::Velk::FapId>(n["fap"].number(127)),
           static_cast<std::uint32_t>(n["globalOutlif"].number((1u << 22) - 1)),
           static_cast<std::uint32_t>(n["localOutlif"].number((1u << 19) - 1))};
}

// The VRF-selection fields by name; they replace dword1.
Hardware::VelkTunnel::LifVrfSelection readVrfSelection(const JsonNode& n) {
   // A field left out keeps the default of LifVrfSelection. The caller packs the result with
   // dword1().
   n.object({"lemVrf", "teVrf", "fallbackVrf", "inLifProfile"});
   Hardware::VelkTunnel::LifVrfSelection v;
   const auto vrf = [&](std::string_view key, std::uint16_t& to) {
      if (n.has(key)) to = static_cast<std::uint16_t>(n[key].number(0xffff));
   };
   vrf("lemVrf", v.lemVrf);
   vrf("teVrf", v.teVrf);
   vrf("fallbackVrf", v.fallbackVrf);
   if (n.has("inLifProfile")) {
      v.inLifProfile = static_cast<std::uint8_t>(n["inLifProfile"].number(0xff));
   }
   return v;
}

// Reads the in-LIF table, whose entries are addressed by bank and index together. "entriesPerBank"
// comes first because it limits the index of each entry.
AradLifTableState readAradLif(const JsonNode& n) {
   n.object({"entriesPerBank", "entries"});
   n.require("entriesPerBank");
   AradLifTableState t;
   // A bank holds at most the indexes below the null LIF index.
   t.entriesPerBank = static_cast<std::uint32_t>(
       n["entriesPerBank"].number(Hardware::VelkTunnel::VelkLifIndex::null));
   if (!n.has("entries")) return t;
   const JsonNode entries = n["entries"];
   std::set<std::pair<std::uint32_t, std::uint32_t>> seen;
   for (std::size_t i = 0, count = entries.array(); i < count; ++i) {
      const JsonNode e = entries.at(i);
      e.object({"bank", "index", "type", "words", "vrfSelection"});
      e.require("bank");
      e.require("index");
      e.require("type");
      const auto bank = static_cast<std::uint8_t>(e["bank"].number(255));
      const auto index = static_cast<std::uint32_t>(e["index"].number(u32max));
      if (index >= t.entriesPerBank) {
         e["index"].fail("expected an index below entriesPerBank (" +
                         std::to_string(t.entriesPerBank) + ")");
      }
      // The pair is the key, so index 5 may appear in bank 0 and again in bank 1, but not twice in
      // bank 0.
      if (!seen.insert({bank, index}).second) e["index"].fail("entry listed twice in its bank");
      // The braces set all words to zero, so a shorter "words" list leaves the remaining ones
      // zero.
      Hardware::VelkTunnel::AradLifEntry::Dwords words{};
      if (e.has("words")) {
         const JsonNode w = e["words"];
         const std::size_t n2 = w.array();
         // Without this test a longer list would make the loop below write past the end of the
         // array.
         if (n2 > words.size()) w.fail("expected at most 5 words, dword0 to dword4");
         for (std::size_t j = 0; j < n2; ++j) words[j] = w.at(j).number(u64max);
      }
      // This has to follow the loop above, so that the named fields win over a second element of
      // "words". With words [1, 2, 3] the 2 is replaced, and 1 and 3 stay.
      if (e.has("vrfSelection")) words[1] = readVrfSelection(e["vrfSelection"]).dword1();
      t.entries.push_back({Hardware::VelkTunnel::VelkLifIndex(index, bank),
                           Hardware::VelkTunnel::AradLifEntry(
                               static_cast<std::uint32_t>(e["type"].number(u32max)), words)});
   }
   return t;
}

// Reads the PPMC table, FAP by FAP. In contrast to readTable, a FAP is given here by number only,
// and the entries have named fields in place of raw bytes.
PpmcTableState readPpmc(const JsonNode& n) {
   n.object({"entriesPerFap", "faps"});
   n.require("entriesPerFap");
   PpmcTableState t;
   t.entriesPerFap = static_cast<std::uint32_t>(n["entriesPerFap"].number(1 << 20));
   if (!n.has("faps")) return t;
   const JsonNode faps = n["faps"];
   std::set<Hardware::Velk::FapId> seen;
   for (std::size_t i = 0, count = faps.array(); i < count; ++i) {
      const JsonNode f = faps.at(i);
      f.object({"fap", "entries"});
      f.require("fap");
      PpmcFapState fs;
      fs.fap = static_cast<Hardware::Velk::FapId>(f["fap"].number(0x7ff));
      if (!seen.insert(fs.fap).second) f["fap"].fail("FAP listed twice in the PPMC table");
      if (f.has("entries")) {
         const JsonNode entries = f["entries"];
         // The set is made anew for each FAP, so the same index may be used on several FAPs.
         std::set<std::uint32_t> indexes;
         for (std::size_t j = 0, n2 = entries.array(); j < n2; ++j) {
            const JsonNode e = entries.at(j);
            e.object({"index", "valid", "key", "qosLabel", "aclLabel", "pbrLabel"});
            e.require("index");
            PpmcEntryState es;
            es.index = static_cast<std::uint32_t>(e["index"].number(u32max));
            if (es.index >= t.entriesPerFap) {
               e["index"].fail("expected an index below entriesPerFap (" +
                               std::to_string(t.entriesPerFap) + ")");
            }
            if (!indexes.insert(es.index).second) e["index"].fail("entry listed twice on its FAP");
            // An entry that is listed counts as valid unless it says otherwise; "valid": false
            // describes one that is present but not valid.
            es.entry.valid = true;
            if (e.has("valid")) {
               // The type is tested first because get<bool> throws a library exception for another
               // type, without naming the node. A 0 or 1 is therefore refused here.
               if (!e["valid"].value().is_boolean()) e["valid"].fail("expected true or false");
               es.entry.valid = e["valid"].value().get<bool>();
            }
            if (e.has("key")) es.entry.key = static_cast<std::uint32_t>(e["key"].number(u32max));
            // A label left out becomes 0, and one that is given is bounded to 16 bits before the
            // cast.
            const auto label = [&](std::string_view k) {
               return e.has(k) ? static_cast<std::uint16_t>(e[k].number(0xffff)) : std::uint16_t{0};
            };
            es.entry.qosLabel = label("qosLabel");
            es.entry.aclLabel = label("aclLabel");
            es.entry.pbrLabel = label("pbrLabel");
            fs.entries.push_back(es);
         }
      }
      t.faps.push_back(std::move(fs));
   }
   return t;
}

// Reads the EEDB AC table and packs the named fields of each circuit into its three format words.
EedbAcTableState readEedbAc(const JsonNode& n) {
   n.object({"table", "entriesPerFap", "entries"});
   n.require("table");
   n.require("entriesPerFap");
   EedbAcTableState t;
   t.name = n["table"].string();
   if (t.name != "arad-eedb-ac" && t.name != "j2-eedb-ac") {
      n["table"].fail("expected \"arad-eedb-ac\" or \"j2-eedb-ac\"");
   }
   t.entriesPerFap = static_cast<std::uint32_t>(n["entriesPerFap"].number(1u << 20));
   if (!n.has("entries")) return t;
   const JsonNode entries = n["entries"];
   std::set<std::pair<std::uint32_t, std::uint32_t>> seen;
   for (std::size_t i = 0, count = entries.array(); i < count; ++i) {
      const JsonNode e = entries.at(i);
      e.object({"fap", "outAcIndex", "format", "vid1", "vid2", "eveProfile"});
      e.require("fap");
      e.require("outAcIndex");
      EedbAcState ac;
      // The library reads the table on the 8-bit FAP ids of the exact-match tables.
      ac.fap = static_cast<Hardware::Velk::FapId>(e["fap"].number(127));
      ac.outAcIndex = static_cast<std::uint32_t>(e["outAcIndex"].number(u32max));
      if (ac.outAcIndex >= t.entriesPerFap) {
         e["outAcIndex"].fail("expected an index below entriesPerFap (" +
                              std::to_string(t.entriesPerFap) + ")");
      }
      // The key is the FAP with the index, so two FAPs may each have a circuit at the same index.
      if (!seen.insert({ac.fap, ac.outAcIndex}).second) {
         e["outAcIndex"].fail("entry listed twice on its FAP");
      }
      // A missing field gives 0 and so adds no bits to its word. The limit passed in also keeps a
      // value inside its own bits when it is shifted below.
      const auto field = [&](std::string_view key, std::uint64_t max) -> std::uint32_t {
         return e.has(key) ? static_cast<std::uint32_t>(e[key].number(max)) : 0;
      };
      ac.format.words[0] = field("format", u32max);
      // The first VLAN id takes bits 0 to 11 and the second bits 12 to 23: vid1 100 and vid2 200
      // give 200 * 4096 + 100 = 819300.
      ac.format.words[1] = field("vid1", 0xfff) | field("vid2", 0xfff) << 12;
      // The six-bit profile takes bits 5 to 10, so profile 3 gives 96.
      ac.format.words[2] = field("eveProfile", 0x3f) << 5;
      t.entries.push_back(ac);
   }
   return t;
}

}  // namespace

// Reads the whole "shadows" node. Every key is optional, and a part that is absent stays empty in
// the result.
ShadowState readShadows(const JsonNode& n) {
   std::vector<std::string_view> keys = {"tables",           "aradLif",    "eedbAc", "ppmc",
                                         "exactMatchTables", "exactMatch", "glem"};
   // The TCAM keys stand at the same level as the others, so they have to be in the list before it
   // is passed to n.object.
   keys.insert(keys.end(), std::begin(tcamShadowKeys), std::end(tcamShadowKeys));
   n.object(keys);
   ShadowState s;
   if (n.has("aradLif")) s.aradLif = readAradLif(n["aradLif"]);
   if (n.has("eedbAc")) s.eedbAc = readEedbAc(n["eedbAc"]);
   if (n.has("ppmc")) s.ppmc = readPpmc(n["ppmc"]);
   if (n.has("tables")) {
      const JsonNode tables = n["tables"];
      std::set<std::string> names;
      for (std::size_t i = 0, count = tables.array(); i < count; ++i) {
         // The table is appended before its name is checked, which is why the tests below look at
         // back().
         s.tables.push_back(readTable(tables.at(i)));
         if (!names.insert(s.tables.back().name).second) {
            tables.at(i)["name"].fail("table listed twice");
         }
         // This name is refused even when there is no "glem" key, because the GLEM table is laid
         // out in any case and would then appear twice.
         if (s.tables.back().name == "glem") {
            tables.at(i)["name"].fail("the GLEM table is given by \"glem\" under \"shadows\"");
         }
         // The key and the table name at the same position k belong together, so the two arrays
         // must keep the same order and length. The names are refused whether or not the key is
         // given.
         for (std::size_t k = 0; k < std::size(tcamShadowTableNames); ++k) {
            if (s.tables.back().name == tcamShadowTableNames[k]) {
               tables.at(i)["name"].fail(std::string("this table is given by \"") +
                                         tcamShadowKeys[k] + "\" under \"shadows\"");
            }
         }
         // This name is refused only when "aradLif" is given; without it, "arad-lif" may be listed
         // as a generic table. The EEDB AC and PPMC tables below follow the same rule.
         if (s.aradLif && s.tables.back().name == "arad-lif") {
            tables.at(i)["name"].fail("the in-LIF table is given by \"aradLif\" as well");
         }
         if (s.eedbAc && s.tables.back().name == s.eedbAc->name) {
            tables.at(i)["name"].fail("the EEDB AC table is given by \"eedbAc\" as well");
         }
         if (s.ppmc && s.tables.back().name == "ppmc") {
            tables.at(i)["name"].fail("the PPMC table is given by \"ppmc\" as well");
         }
      }
      // The GLEM table is laid out too, and the in-LIF, EEDB AC and PPMC tables when given.
      const std::size_t others = 1 + (s.aradLif ? 1 : 0) + (s.eedbAc ? 1 : 0) + (s.ppmc ? 1 : 0);
      // With "aradLif" as the only typed table, others is 2, which leaves room for 43 generic
      // tables under the limit of 45.
      if (s.tables.size() + others > Hardware::VelkTunnel::ShadowChunk::maxTables) {
         tables.fail(std::string("a chunk lists at most 45 tables, \"glem\"") +
                     (s.aradLif ? ", \"arad-lif\"" : "") + (s.eedbAc ? ", the EEDB AC table" : "") +
                     (s.ppmc ? ", \"ppmc\"" : "") + " among them");
      }
   }
   // The whole node is passed on, not a child of it, since the TCAM keys are read from this level.
   s.tcam = readTcamShadows(n);
   // Each has_value() counts as 0 or 1, so the sum is the number of TCAM tables given.
   const std::size_t tcamTables =
       s.tcam.tunnelTerminationTcam.has_value() + s.tcam.tunnelTerminationAction.has_value() +
       s.tcam.ip6VrfSelectionTcam.has_value() + s.tcam.ip6VrfSelectionAction.has_value();
   // This second count adds the TCAM tables and also runs when "tables" is absent. The 1 is the
   // GLEM table and the 2 adds "arad-lif": 40 generic tables, 4 TCAM tables and GLEM make 45 and
   // pass, while "aradLif" on top makes 46 and fails.
   if (s.tables.size() + tcamTables + (s.aradLif ? 2 : 1) + (s.eedbAc ? 1 : 0) + (s.ppmc ? 1 : 0) >
       Hardware::VelkTunnel::ShadowChunk::maxTables) {
      n.fail("a chunk lists at most 45 tables, \"glem\" and the TCAM tables included");
   }
   if (n.has("exactMatchTables")) {
      const JsonNode types = n["exactMatchTables"];
      for (std::size_t i = 0, count = types.array(); i < count; ++i) {
         s.exactMatchTables.push_back(
             static_cast<Hardware::VelkTunnel::SemKeyType>(types.at(i).number(u32max)));
      }
   }
   // Entries keep their file order. Their key types are not compared with "exactMatchTables", so a
   // type may occur in either list alone.
   if (n.has("exactMatch")) {
      const JsonNode entries = n["exactMatch"];
      for (std::size_t i = 0, count = entries.array(); i < count; ++i) {
         s.exactMatch.push_back(readSemEntry(entries.at(i)));
      }
   }
   if (n.has("glem")) {
      const JsonNode slots = n["glem"];
      for (std::size_t i = 0, count = slots.array(); i < count; ++i) {
         s.glem.push_back(readGlemSlot(slots.at(i)));
      }
   }
   return s;
}

}  // namespace velkshow
