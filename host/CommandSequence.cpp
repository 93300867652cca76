/*
 * Keeps two fixed tables for running a show: the names of the set-up operations, and a map from an
 * operation to the header call that goes with it. Both have static storage, so the views,
 * references and pointers handed out outlive the call that returned them.
 */
#include "CommandSequence.h"

namespace velkshow {

namespace {

// A view that needs its own set-up step adds it here. The pseudowire
// decapsulation rows read what both steps fill.
constexpr std::string_view setUps[] = {
    "populateGlemTables",
    "doInitPwxDecapInfoTable",
};

}  // namespace

std::span<const std::string_view> setUpOperations() noexcept {
   return setUps;
}

const std::map<std::string_view, HeaderCall, std::less<>>& headerCalls() {
   // Built on the first call and shared afterwards. Look-up is by full name, so each table and
   // entry operation needs its own row even where the header is the same. The three pwx rows with
   // arguments share pwxHeader and differ only in the word passed to it.
   static const std::map<std::string_view, HeaderCall, std::less<>> headers = {
       {"vniToVsiTable", {"vniToVsiHeader", {}}},
       {"vniToVsiEntry", {"vniToVsiHeader", {}}},
       {"vsiToVniTable", {"vsiToVniHeader", {}}},
       {"vsiToVniEntry", {"vsiToVniHeader", {}}},
       {"vsiToVniTableGen3", {"vsiToVniHeaderGen3", {}}},
       {"vsiToVniEntryGen3", {"vsiToVniHeaderGen3", {}}},
       {"vsiToVniTableGen4", {"vsiToVniHeaderGen4", {}}},
       {"vsiToVniEntryGen4", {"vsiToVniHeaderGen4", {}}},
       {"vtepToFecTable", {"vtepToFecHeader", {}}},
       {"vtepToFecEntry", {"vtepToFecHeader", {}}},
       {"ipv4VtepToFecTable", {"vtepToFecHeader", {}}},
       {"ipv4VtepToFecEntry", {"vtepToFecHeader", {}}},
       {"ipv6VtepToFecTable", {"vtepToFecHeader", {}}},
       {"ipv6VtepToFecEntry", {"vtepToFecHeader", {}}},
       {"decapGroups", {"decapGroupHeader", {}}},
       {"greTunnelTcamEntries", {"greTunnelTcamHeader", {}}},
       {"pwxEncap", {"pwxHeader", {"encap"}}},
       {"pwxDecap", {"pwxHeader", {"decap"}}},
       {"pwxLocal", {"pwxHeader", {"local"}}},
       {"pwxStatus", {"pwxStatusHeader", {}}},
       {"pvlanStatus", {"pvlanHeader", {}}},
       {"pvlanInterfacesStatus", {"pvlanInterfacesHeader", {}}},
       {"iveProfileStatus", {"iveProfileStatusHeader", {}}},
       {"eveProfileStatus", {"eveProfileStatusHeader", {}}},
   };
   return headers;
}

const HeaderCall* headerOf(std::string_view operation) {
   // The match is exact and case-sensitive. The pointer leads into the static map, so the caller
   // must not free it.
   const auto h = headerCalls().find(operation);
   return h == headerCalls().end() ? nullptr : &h->second;
}

}  // namespace velkshow
