/*
 * Checks that tables built from a name, a Status and revision properties, some with a fourth
 * argument, keep those arguments so that a later comparison can tell whether a table still
 * matches. The compile-time asserts pin the tuple types that ctorArgs returns. At run time each
 * listed table type goes through expectKeepsEveryArgument, which uses the tuple size to decide on
 * a fourth argument. It then calls expectKeepsArguments, which builds one table and varies one
 * argument at a time against holdsObjectOf.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <type_traits>
#include <typeinfo>

#include "Hardware/Velk/EmTable.h"
#include "Hardware/Velk/GlemTable.h"
#include "Hardware/Velk/PpmcTable.h"
#include "Hardware/VelkTunnel/AradEpniIsidTable.h"
#include "Hardware/VelkTunnel/AradEvecTable.h"
#include "Hardware/VelkTunnel/AradIhpLifTable.h"
#include "Hardware/VelkTunnel/DefaultPortLifTable.h"
#include "Hardware/VelkTunnel/FheiIveSizeTable.h"
#include "Hardware/VelkTunnel/IngressVlanDomainTable.h"
#include "Hardware/VelkTunnel/Ip6VrfSelectionActionTable.h"
#include "Hardware/VelkTunnel/Ip6VrfSelectionTcamTable.h"
#include "Hardware/VelkTunnel/IvecTable.h"
#include "Hardware/VelkTunnel/IvectTable.h"
#include "Hardware/VelkTunnel/J2EedbAcTable.h"
#include "Hardware/VelkTunnel/LifProfileAttributesTable.h"
#include "Hardware/VelkTunnel/PrtVirtualPortTcamTable.h"
#include "Hardware/VelkTunnel/SnoopTable.h"
#include "Hardware/VelkTunnel/TcamZeroTable.h"
#include "Hardware/VelkTunnel/TpidTable.h"
#include "Hardware/VelkTunnel/TunnelTerminationActionTable.h"
#include "Hardware/VelkTunnel/TunnelTerminationTcamTable.h"
#include "Hardware/VelkTunnel/VelkEedbAcTable.h"
#include "VelkTunnel/Cli/Instantiate.h"

namespace {

using namespace Hardware::VelkTunnel;
using Hardware::Velk::Status;
using Instantiate::holdsObjectOf;

// Unevaluated, so a table type needs no default constructor here; the const reference requires
// ctorArgs to be callable on a const table.
template <class T>
using CtorArgs = decltype(std::declval<const T&>().ctorArgs());

// The setters compare these tuples, so their element types are part of the contract.
static_assert(
    std::is_same_v<CtorArgs<TpidTable>, std::tuple<const Pindle::String&, const Status::PtrConst&,
                                                   const FapRevProperties::PtrConst&>>);
static_assert(
    std::is_same_v<CtorArgs<AradIhpLifTable>,
                   std::tuple<const Pindle::String&, const Status::PtrConst&,
                              const FapRevProperties::PtrConst&, const InLifCapacity::PtrConst&>>);
static_assert(std::is_same_v<CtorArgs<J2EedbAcTable>,
                             std::tuple<const Pindle::String&, const Status::PtrConst&,
                                        const FapRevProperties::PtrConst&, const std::uint32_t&>>);

// Makes a new object of U, passing a name when U can be built from one. The untaken branch is
// discarded at instantiation, so U needs only one of the two constructors.
template <class U>
Pindle::Ptr<U> freshObject() {
   if constexpr (std::is_constructible_v<U, Pindle::String>) {
      return Pindle::make<U>(Pindle::String("other"));
   } else {
      return Pindle::make<U>();
   }
}

// A value for a further constructor argument of type A, and one unequal to it
// under the setters' comparison.
template <class A>
struct FurtherArgument;
// The primary template has no definition, so a table whose fourth argument has another type does
// not compile until a specialization is added here.
template <>
struct FurtherArgument<std::uint32_t> {
   static std::uint32_t one() { return 4096; }
   static std::uint32_t other() { return 4097; }
};
template <class U>
struct FurtherArgument<Pindle::Ptr<U>> {
   // Two calls give two separate objects, which differ by identity even though they are built
   // alike. U may be const in the pointer type, so the const is removed before an object is made.
   static Pindle::Ptr<U> one() { return freshObject<std::remove_const_t<U>>(); }
   static Pindle::Ptr<U> other() { return freshObject<std::remove_const_t<U>>(); }
};

// A table made from (name, status, properties[, further]) hands back what it was
// made from and tells a change of any single argument from the same arguments.
template <class T, class... Further>
void expectKeepsArguments(const Further&... further) {
   SCOPED_TRACE(typeid(T).name());
   const Pindle::String name = "table";
   const Status::PtrConst status = Pindle::make<Status>();
   const FapRevProperties::PtrConst frp = Pindle::make<FapRevProperties>();
   const Pindle::Ptr<T> t = Pindle::make<T>(name, status, frp, further...);

   EXPECT_EQ(t->name(), name);
   EXPECT_TRUE(t->velkStatus() == status);
   EXPECT_TRUE(t->fapRevProperties() == frp);
   EXPECT_TRUE(holdsObjectOf(t, name, status, frp, further...));
   // Differs only in the case of its first letter, so names are compared case-sensitively.
   EXPECT_FALSE(holdsObjectOf(t, Pindle::String("Table"), status, frp, further...)) << "name";
   // A second Status built the same way must still count as a change, since the pointers are
   // compared and not the contents.
   EXPECT_FALSE(holdsObjectOf(t, name, Status::PtrConst(Pindle::make<Status>()), frp, further...))
       << "status";
   EXPECT_FALSE(holdsObjectOf(
       t, name, status, FapRevProperties::PtrConst(Pindle::make<FapRevProperties>()), further...))
       << "revision properties";
   EXPECT_FALSE(holdsObjectOf(t, name, status, nullptr, further...)) << "null properties";
   if constexpr (sizeof...(Further) > 0) {
      EXPECT_FALSE(holdsObjectOf(t, name, status, frp, FurtherArgument<Further>::other()...))
          << "further argument";
   }
}

// The further argument's type is the fourth element of what the table compares.
template <class T>
void expectKeepsEveryArgument() {
   if constexpr (std::tuple_size_v<CtorArgs<T>> == 3) {
      expectKeepsArguments<T>();
   } else {
      using A = std::remove_cvref_t<std::tuple_element_t<3, CtorArgs<T>>>;
      expectKeepsArguments<T, A>(FurtherArgument<A>::one());
   }
}

// The comma fold runs the tables from left to right in one test. A failed expectation does not
// stop it, so the remaining tables are still checked, and the typeid trace tells which one failed.
template <class... Tables>
void expectEachKeepsEveryArgument() {
   (expectKeepsEveryArgument<Tables>(), ...);
}

TEST(RevisionedTable, TablesKeepEveryConstructorArgumentForTheComparison) {
   expectEachKeepsEveryArgument<
       AradEpniIsidTable, TpidTable, LifProfileAttributesTable, Hardware::Velk::EmTable,
       Hardware::Velk::GlemTable, Hardware::Velk::PpmcTable, VelkEedbAcTable, J2EedbAcTable,
       AradEvecTable, AradIhpLifTable, IvecTable, FheiIveSizeTable, IvectTable,
       IngressVlanDomainTable, DefaultPortLifTable, TcamZeroTable, TunnelTerminationTcamTable,
       TunnelTerminationActionTable, Ip6VrfSelectionTcamTable, Ip6VrfSelectionActionTable,
       PrtVirtualPortTcamTable, SnoopTable>();
}

TEST(RevisionedTable, EedbAcTableKeepsItsOwnEntryCountOverTheShadowsOne) {
   // Unbound, the shadow's own count is 0; the configured one stays visible.
   auto t = Pindle::make<J2EedbAcTable>("eedb", nullptr, nullptr, 4096u);
   EXPECT_EQ(t->maxEntries(), 4096u);
   // Through the base reference the shadow's own maxEntries is called, which shows that the
   // table's version hides it and does not override it.
   EXPECT_EQ(static_cast<const Hardware::Velk::HwTableBase&>(*t).maxEntries(), 0u);
}

}  // namespace
