// subIntfMapping (all sub-interfaces) on the full lab's 16,384 operational
// sub-interfaces against the same rows written by hand.
//
// Limits. Both sides sort the sub-interfaces by interface name alike; the view
// adds per row the gathering (a port map, an ISEM and an ESEM or GLEM and EEDB
// lookup, the in-LIF read, a record made) and the printer's attributes: a
// format string of ten directives in text, ten key/value pairs in JSON. Up to
// three times the hand writer's row is allowed for each. Growth: the name sort
// is n log n, 16 times the rows times log 16,384 / log 1,024: 22.4.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "HandFormat.h"
#include "LabSubIntfModel.h"
#include "ViewBench.h"
#include "Zonet/IntfId.h"

namespace velkbench {

namespace {

using namespace velklab;

char* putPadded(char* out, std::string_view text, std::size_t width) {
   for (std::size_t i = text.size(); i < width; ++i) *out++ = ' ';
   return std::copy(text.begin(), text.end(), out);
}

char* putJsonText(char* out, std::string_view key, std::string_view value) {
   *out++ = '"';
   out = std::copy(key.begin(), key.end(), out);
   out = putText(out, "\":\"");
   out = std::copy(value.begin(), value.end(), out);
   *out++ = '"';
   return out;
}

char* putJsonNumber(char* out, std::string_view key, std::uint64_t value) {
   *out++ = ',';
   *out++ = '"';
   out = std::copy(key.begin(), key.end(), out);
   out = putText(out, "\":");
   return putDigits(out, value, 0, ' ');
}

// The sub-interfaces in the view's order.
std::vector<std::uint32_t> subIntfOrder(const LabSpec& spec) {
   struct Named {
      Zonet::IntfId id;
      std::uint32_t j;
   };
   std::vector<Named> named;
   named.reserve(spec.subIntfs);
   for (std::uint32_t j = 0; j < spec.subIntfs; ++j)
      named.push_back({Zonet::IntfId(subIntfName(j)), j});
   std::sort(named.begin(), named.end(),
             [](const Named& a, const Named& b) { return Zonet::compareIntfName(a.id, b.id) < 0; });
   std::vector<std::uint32_t> order;
   order.reserve(named.size());
   for (const Named& n : named) order.push_back(n.j);
   return order;
}

void handSubIntfs(const Lab& lab, Agent::OutputFormat format, int fd) {
   const LabSpec& spec = lab.spec;
   const bool text = format == Agent::OutputFormat::formatText;
   HandBuffer buffer(fd);
   if (text) {
      buffer.done(putText(buffer.room(256),
                          "            SubIntfName           FapPort Fap FapPortId VlanDomain "
                          "LifIndex    VSI OutAcIndex  OutAcTag EveProfile\n"));
      char* out = buffer.room(128);
      out = std::fill_n(out, 114, '=');
      out = putText(out, "\n\n");
      buffer.done(out);
   } else {
      buffer.done(putText(buffer.room(32), "{\"subInterfaces\":{"));
   }
   const char* entryComma = "";
   for (const std::uint32_t j : subIntfOrder(spec)) {
      const std::string name = subIntfName(j);
      const std::uint32_t members = subIntfIsPortChannel(j) ? 2 : 1;
      const std::string tag = std::to_string(subIntfVlan(j));
      if (!text) {
         char* out = buffer.room(64 + name.size());
         out = putText(out, entryComma);
         *out++ = '"';
         out = std::copy(name.begin(), name.end(), out);
         out = putText(out, "\":{\"parentInterfaces\":{");
         buffer.done(out);
         entryComma = ",";
      }
      for (std::uint32_t m = 0; m < members; ++m) {
         const SubIntfLabUnit u{j, m,
                                members == 2 ? subIntfMemberPort(j, m) : j % subIntfParents + 1};
         const std::string port = labPortName(u.port);
         const Hardware::Velk::PortMap map = labPortMap(spec, u.port);
         const std::uint32_t outAc = subIntfBridged(j) ? subIntfLocalOutlif(u) : 0;
         const std::string_view shown = m == 0 ? std::string_view(name) : std::string_view(" ");
         char* out = buffer.room(512);
         if (text) {
            out = putPadded(out, shown, 23);
            *out++ = ' ';
            out = putPadded(out, port, 17);
            *out++ = ' ';
            out = putDigits(out, map.fapId, 3, ' ');
            *out++ = ' ';
            out = putDigits(out, map.fapPortId, 9, ' ');
            *out++ = ' ';
            out = putDigits(out, u.port, 10, ' ');
            *out++ = ' ';
            out = putDigits(out, j, 8, ' ');
            *out++ = ' ';
            out = putDigits(out, j & 0xfff, 6, ' ');
            *out++ = ' ';
            out = putDigits(out, outAc, 10, ' ');
            *out++ = ' ';
            out = putPadded(out, tag, 9);
            *out++ = ' ';
            out = putDigits(out, subIntfEgressEve(j), 10, ' ');
            *out++ = '\n';
         } else {
            if (m) *out++ = ',';
            *out++ = '"';
            out = std::copy(port.begin(), port.end(), out);
            out = putText(out, "\":{");
            out = putJsonText(out, "subIntfName", shown);
            *out++ = ',';
            out = putJsonText(out, "fapPort", port);
            out = putJsonNumber(out, "fap", map.fapId);
            out = putJsonNumber(out, "fapPortId", map.fapPortId);
            out = putJsonNumber(out, "vlanDomain", u.port);
            out = putJsonNumber(out, "lifIndex", j);
            out = putJsonNumber(out, "lifEntryVsi", j & 0xfff);
            out = putJsonNumber(out, "outAcIndex", outAc);
            *out++ = ',';
            out = putJsonText(out, "outAcTag", tag);
            out = putJsonNumber(out, "eveProfile", subIntfEgressEve(j));
            *out++ = '}';
         }
         buffer.done(out);
      }
      if (!text) buffer.done(putText(buffer.room(4), "}}"));
   }
   buffer.done(text ? putText(buffer.room(4), "\n") : putText(buffer.room(4), "}}\n"));
}

const bool subIntfMapping = requireViewRatios({"subintf_mapping",
                                               "subIntfMapping",
                                               handSubIntfs,
                                               3.0,
                                               3.0,
                                               growthLimit(fullLab().subIntfs, smallLab().subIntfs),
                                               {0},
                                               "16k_vs_1k"});

}  // namespace

}  // namespace velkbench
