// showLabelSharingIsem showShadow on every FAP of the full lab (4 FAPs,
// 65,536 sub-interface requests, 262,144 TCAM-sharing ISEM entries: every
// other request with its entry, one in eight of those with another policy,
// the rest entries without a request) against the same report written by hand.
//
// Limits. The hand writer collects and matches the rows as the view does: the
// requests from the configuration, each keyed by its sub-interface's tag and
// its port's VLAN domain (the same lookups), each FAP's entries in a hash
// collection, each FAP's requests sorted by name with the view's comparator;
// the entries themselves it takes from the lab's layout instead of the
// shadow. What the view adds: the dispatcher's call, the resolution's own
// steps, re-reading the shadow's 262,144 entries into the sets, and rows
// written through format strings (four or five calls a row, each parsing its
// format) where the hand writer stores digits: 3 for text and for JSON.
// Growth: the sort and the hash collections bound it, n log n in the entries:
// 16 times the rows times log 262,144 / log 16,384 for a lab 16 times smaller.
#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "HandFormat.h"
#include "LabEntries.h"
#include "TolmAccel/Fapmask.h"
#include "ViewBench.h"

namespace velkbench {

namespace {

using velklab::IsemLabEntry;
using velklab::IsemLabRequest;

struct Row {
   Zonet::IntfId intf;
   IsemLabRequest r;
   bool matched = false;
   std::uint64_t entryPolicy = 0;
};

std::uint32_t keyOf(std::uint32_t vlan, std::uint32_t domain) {
   return domain | vlan << 9;
}

// Each FAP's requests in configuration order, keyed through the lab's
// sub-interfaces, ports and VLAN domains, matched with the FAP's entries.
std::vector<std::vector<Row>> requestsByFap(
    const velklab::Lab& lab,
    const std::vector<std::unordered_map<std::uint32_t, std::uint64_t>>& entries) {
   std::vector<std::vector<Row>> faps(lab.spec.fapCount);
   for (const auto& [request, policy] : lab.tcamSharingConfig->request()) {
      const auto config = lab.subIntfConfigDir->intfConfig(request.intfId);
      const Hardware::Velk::Status& status = *lab.velkSystemStatus;
      const auto port = status.systemPhyPort().find(request.intfId.parentIntfId());
      const Hardware::Velk::PortMap map = status.portMap(port->second);
      const auto* domain = lab.vlanDomainStatus->vlanDomain(map);
      IsemLabRequest r;
      r.port = map.fapId * velklab::isemPortsPerFap + map.fapPortId - velklab::isemFirstFapPort;
      r.vlan = config->dot1qEncap().outerTag;
      r.fap = request.fapId;
      r.policy = policy.value;
      Row row{request.intfId, r};
      const auto& fapEntries = entries[r.fap];
      const auto e = fapEntries.find(keyOf(r.vlan, domain->ingressVlanDomain));
      row.matched = e != fapEntries.end();
      row.entryPolicy = row.matched ? e->second : 0;
      faps[r.fap].push_back(row);
   }
   return faps;
}

// Each FAP's entries by key.
std::vector<std::unordered_map<std::uint32_t, std::uint64_t>> entriesByFap(
    const velklab::Lab& lab) {
   std::vector<std::unordered_map<std::uint32_t, std::uint64_t>> faps(lab.spec.fapCount);
   for (std::uint32_t i = 0; i < lab.spec.isemEntries; ++i) {
      const IsemLabEntry e = velklab::isemEntry(lab.spec, i);
      faps[e.fap].emplace(keyOf(e.vlan, e.vlanDomain), e.policy);
   }
   return faps;
}

char* putName(char* out, const Zonet::IntfId& intf, bool shortName) {
   const std::string name = shortName ? intf.shortName() : intf.stringValue();
   return std::copy(name.begin(), name.end(), out);
}

char* putHex10(char* out, std::uint64_t v) {
   return putHex(putText(out, "0x"), v, 8);
}

// The request cells: " %-13s  %2d  %4d ".
char* putRequestCells(char* out, const Row& row) {
   const IsemLabRequest& r = row.r;
   *out++ = ' ';
   char* name = out;
   out = putName(out, row.intf, true);
   while (out - name < 13) *out++ = ' ';
   out = putText(out, "  ");
   out = putDigits(out, r.fap, 2, ' ');
   return putText(out, "     0 ");
}

char* putVlanCells(char* out, std::uint32_t vlan, std::uint32_t domain) {
   *out++ = ' ';
   out = putDigits(out, vlan, 6, ' ');
   *out++ = ' ';
   return putDigits(out, domain, 6, ' ');
}

// The policy and its labels; the lab's FAPs have no label layout.
char* putPolicyCells(char* out, std::uint64_t p) {
   out = putHex10(putText(out, " "), p);
   out = putText(out, " <0x00, 0x00, 0x00, 0x0,     0x");
   *out++ = (p >> 16) & 1 ? '1' : '0';
   return putText(out, ",    0x000,     0x00>\n");
}

char* putExpected(char* out, std::uint64_t p) {
   out = putText(out, "                                                  ^^^^^^^^^^expected ");
   out = putHex10(out, p);
   *out++ = '\n';
   return out;
}

void handText(const velklab::Lab& lab, std::vector<std::vector<Row>>& faps,
              const std::vector<std::unordered_map<std::uint32_t, std::uint64_t>>& entries,
              HandBuffer& b) {
   const std::uint32_t entryOnly = lab.spec.isemEntries - lab.spec.isemRequests / 2;
   for (std::uint32_t f = 0; f < lab.spec.fapCount; ++f) {
      std::vector<Row>& rows = faps[f];
      std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& c) {
         return Zonet::compareIntfName(a.intf, c.intf) < 0;
      });
      char* out = putText(b.room(160), "Fap");
      out = putDigits(out, f, 0, ' ');
      out = putText(out, ", FapId ");
      out = putDigits(out, f, 0, ' ');
      out = putText(out,
                    "\n\n(IntfName,      FapId, L3Flood) VlanId VlanDomain   PolicyId <Qos,   "
                    "Pbr,   V4,  V6, V6Valid, V6Egress, Flowspec>\n");
      if (!rows.empty()) out = putText(out, " Requests matched with isem entries:\n");
      b.done(out);
      bool unmatched = false;
      std::unordered_set<std::uint32_t> requested;
      for (const Row& row : rows) {
         const IsemLabRequest& r = row.r;
         requested.insert(keyOf(r.vlan, velklab::isemPortVlanDomain(r.port)));
         unmatched = unmatched || !row.matched;
         if (!row.matched) continue;
         out = putRequestCells(b.room(256), row);
         out = putVlanCells(out, r.vlan, velklab::isemPortVlanDomain(r.port));
         out = putPolicyCells(out, row.entryPolicy);
         if (row.entryPolicy != r.policy) out = putExpected(out, r.policy);
         b.done(out);
      }
      bool titled = false;
      for (std::uint32_t k = f; k < entryOnly; k += lab.spec.fapCount) {
         const IsemLabEntry e = velklab::isemEntry(lab.spec, lab.spec.isemRequests / 2 + k);
         if (requested.count(keyOf(e.vlan, e.vlanDomain)) ||
             !entries[f].count(keyOf(e.vlan, e.vlanDomain)))
            continue;
         out = b.room(160);
         if (!titled) out = putText(out, " Isem entries with no matching request:\n");
         titled = true;
         out = putText(out, " ?                  ?        ? ");
         out = putVlanCells(out, e.vlan, e.vlanDomain);
         b.done(putPolicyCells(out, e.policy));
      }
      if (unmatched) b.done(putText(b.room(64), " Requests with no matching isem entry:\n"));
      for (const Row& row : rows) {
         const IsemLabRequest& r = row.r;
         if (row.matched) continue;
         out = putRequestCells(b.room(256), row);
         out = putVlanCells(out, r.vlan, velklab::isemPortVlanDomain(r.port));
         out = putText(out, "          ? <   ?,    ?,    ?,   ?,       ?,        ?>\n");
         b.done(putExpected(out, r.policy));
      }
   }
}

char* putPolicyJson(char* out, const char* key, std::uint64_t p) {
   out = std::copy(key, key + std::char_traits<char>::length(key), out);
   out = putText(out, "{\"value\":");
   out = putDigits(out, p & 0xffffffffu, 0, ' ');
   out = putText(out,
                 ",\"qosPolicy\":0,\"pbrPolicy\":0,\"ipv4Policy\":0,\"ipv6Policy\":0,"
                 "\"ipv6PolicyValid\":");
   *out++ = (p >> 16) & 1 ? '1' : '0';
   return putText(out, ",\"ipv6EgressPolicy\":0,\"kiteAclLabel\":0}");
}

char* putRequestJson(char* out, const Row& row) {
   const IsemLabRequest& r = row.r;
   out = putText(out, "{\"request\":{\"intfName\":\"");
   out = putName(out, row.intf, false);
   out = putText(out, "\",\"fapId\":");
   out = putDigits(out, r.fap, 0, ' ');
   out = putText(out, ",\"l3FloodPortVlanId\":0},\"vlanId\":");
   out = putDigits(out, r.vlan, 0, ' ');
   out = putText(out, ",\"vlanDomain\":");
   return putDigits(out, velklab::isemPortVlanDomain(r.port), 0, ' ');
}

// One list: "key":[ then the rows that pass, comma-separated, then ].
template <class Rows, class Pass, class Put>
void putList(HandBuffer& b, const char* open, const Rows& rows, Pass pass, Put put) {
   char* out = b.room(64);
   b.done(std::copy(open, open + std::char_traits<char>::length(open), out));
   const char* comma = "";
   for (const auto& row : rows) {
      if (!pass(row)) continue;
      out = b.room(512);
      if (*comma) *out++ = ',';
      b.done(put(out, row));
      comma = ",";
   }
   b.done(putText(b.room(4), "]"));
}

void handJson(const velklab::Lab& lab, const std::vector<std::vector<Row>>& faps,
              const std::vector<std::unordered_map<std::uint32_t, std::uint64_t>>& entries,
              HandBuffer& b) {
   const std::uint32_t entryOnly = lab.spec.isemEntries - lab.spec.isemRequests / 2;
   b.done(putText(b.room(32), "{\"isemForFap\":["));
   for (std::uint32_t f = 0; f < lab.spec.fapCount; ++f) {
      const std::vector<Row>& rows = faps[f];
      char* out = b.room(64);
      if (f) *out++ = ',';
      out = putText(out, "{\"fapId\":");
      out = putDigits(out, f, 0, ' ');
      b.done(putText(out, ",\"isKite\":false,"));
      putList(
          b, "\"entriesWithRequests\":[", rows,
          [](const Row& row) { return row.matched && row.entryPolicy == row.r.policy; },
          [](char* o, const Row& row) {
             o = putRequestJson(o, row);
             return putText(putPolicyJson(o, ",\"policyId\":", row.r.policy), "}");
          });
      putList(
          b, ",\"entriesWithRequestsMismatches\":[", rows,
          [](const Row& row) { return row.matched && row.entryPolicy != row.r.policy; },
          [](char* o, const Row& row) {
             o = putRequestJson(o, row);
             o = putPolicyJson(o, ",\"policyId\":", row.entryPolicy);
             return putText(putPolicyJson(o, ",\"expected\":", row.r.policy), "}");
          });
      std::unordered_set<std::uint32_t> requested;
      for (const Row& row : rows)
         requested.insert(keyOf(row.r.vlan, velklab::isemPortVlanDomain(row.r.port)));
      std::vector<IsemLabEntry> only;
      only.reserve(entryOnly / lab.spec.fapCount + 1);
      for (std::uint32_t k = f; k < entryOnly; k += lab.spec.fapCount)
         only.push_back(velklab::isemEntry(lab.spec, lab.spec.isemRequests / 2 + k));
      putList(
          b, ",\"entryOnly\":[", only,
          [&](const IsemLabEntry& e) {
             const std::uint32_t key = keyOf(e.vlan, e.vlanDomain);
             return !requested.count(key) && entries[f].count(key);
          },
          [](char* o, const IsemLabEntry& e) {
             o = putText(o, "{\"vlanId\":");
             o = putDigits(o, e.vlan, 0, ' ');
             o = putText(o, ",\"vlanDomain\":");
             o = putDigits(o, e.vlanDomain, 0, ' ');
             return putText(putPolicyJson(o, ",\"policyId\":", e.policy), "}");
          });
      putList(
          b, ",\"requestOnly\":[", rows, [](const Row& row) { return !row.matched; },
          [](char* o, const Row& row) {
             o = putRequestJson(o, row);
             return putText(putPolicyJson(o, ",\"expected\":", row.r.policy), "}");
          });
      b.done(putText(b.room(4), "}"));
   }
   b.done(putText(b.room(4), "]}\n"));
}

void handIsemCheck(const velklab::Lab& lab, Agent::OutputFormat format, int fd) {
   const auto entries = entriesByFap(lab);
   std::vector<std::vector<Row>> faps = requestsByFap(lab, entries);
   HandBuffer buffer(fd);
   if (format == Agent::OutputFormat::formatText) {
      handText(lab, faps, entries, buffer);
   } else {
      handJson(lab, faps, entries, buffer);
   }
}

std::vector<void*> isemCheckArguments(std::uint8_t& format) {
   static std::uint8_t showShadow = 0;
   static TolmAccel::Fapmask all = TolmAccel::Fapmask::allFaps();
   return {&showShadow, &format, &all};
}

const bool isemCheck = requireViewRatios(
    {"isem_check", "showLabelSharingIsem", handIsemCheck, 3.0, 3.0,
     growthLimit(velklab::fullLab().isemEntries, velklab::fullLab().isemEntries / 16),
     isemCheckArguments, "16x", velklab::labDividedBy(16, "16x")});

}  // namespace

}  // namespace velkbench
