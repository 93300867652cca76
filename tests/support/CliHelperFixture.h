/*
 * Builds a full argument set for CliHelper and hands it over in three ways: to CliHelperIs, to the
 * factory, or as a vector of untyped pointers. VELK_CLIHELPER_PARAMS holds the parameter list and
 * takes one macro for handles and one for plain values. Params expands it with different pairs to
 * declare, fill, pass and count the members, so these stay in step. The release log is shared and
 * is not cleared here, so a test has to allow for earlier entries.
 */
#pragma once
// Test doubles for the command entity's construction parameters: every handle
// is a distinct object whose destruction is appended to a shared log.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "VelkTunnel/Cli/CliHelper.h"

namespace velktest {

inline std::vector<std::string>& releaseLog() {
   static std::vector<std::string> log;
   return log;
}

// Derives from T so that it fits wherever a T is expected. The override on the destructor requires
// T to have a virtual one, which is what makes a delete through a T pointer reach the log.
template <class T>
struct Logged : T {
   template <class... A>
   explicit Logged(std::string tag, A&&... a) : T(std::forward<A>(a)...), tag_(std::move(tag)) {}
   ~Logged() override { releaseLog().push_back(tag_); }
   std::string tag_;
};

struct TestChunk : Gantry::GantryChunk {
   std::span<const std::byte> bytes() const noexcept override { return {}; }
};

struct TestGantry : Gantry::GantryManagerBase {
   TestGantry() : Gantry::GantryManagerBase(Gantry::PlatformType::hardware) {}
   Gantry::GantryChunk::Ptr createChunk(const Pindle::String&, std::uint64_t, Gantry::ChunkMode,
                                        Gantry::DmamemMode) override {
      // Gives a null pointer, so no chunk comes from this manager.
      return {};
   }
};

template <class T, class... A>
Pindle::Ptr<T> logged(std::string tag, A&&... a) {
   return Pindle::Ptr<T>::adopt(new Logged<T>(std::move(tag), std::forward<A>(a)...));
}

// The handle may point to a const type, but Logged must derive from the plain one. Types that can
// be built from a string receive the tag as that string; the others are built without arguments.
template <class H>
H loggedHandle(const char* tag) {
   using T = std::remove_const_t<typename H::element_type>;
   if constexpr (std::is_constructible_v<T, Pindle::String>) {
      return H(logged<T>(tag, Pindle::String(tag)));
   } else {
      return H(logged<T>(tag));
   }
}

// One double per construction parameter (null everywhere with nullHandles()).
struct Params {
   Pindle::String name = "VelkTunnelShadowChunk";
   Gantry::GantryManagerBase::Ptr gantry;
#define VELK_TEST_PARAM(name, Type, field) Type name{};
   VELK_CLIHELPER_PARAMS(VELK_TEST_PARAM, VELK_TEST_PARAM)
#undef VELK_TEST_PARAM

   static Params loggedHandles() {
      Params p;
      p.gantry = logged<TestGantry>("gantry");
#define VELK_TEST_HANDLE(name, Type, field) p.name = loggedHandle<Type>(#name);
#define VELK_TEST_VALUE(name, Type, field)
      VELK_CLIHELPER_PARAMS(VELK_TEST_HANDLE, VELK_TEST_VALUE)
#undef VELK_TEST_HANDLE
#undef VELK_TEST_VALUE
      p.outputFileDescriptor = 7;
      p.inLifParser = Hardware::VelkTunnel::LabelSharing::InLifParser::inLifParser();
      return p;
   }

   Hardware::VelkTunnel::CliHelper::Ptr create() const {
// The comma comes before the name, so the expansion can directly follow gantry. The macro stays
// defined for createByFactory, which must therefore come after this method.
#define VELK_TEST_ARG(name, Type, field) , name
      return Hardware::VelkTunnel::CliHelper::CliHelperIs(
          name, gantry VELK_CLIHELPER_PARAMS(VELK_TEST_ARG, VELK_TEST_ARG));
   }
   Hardware::VelkTunnel::CliHelper::Ptr createByFactory() const {
      return Hardware::VelkTunnel::cliHelperFactory(
          name, gantry VELK_CLIHELPER_PARAMS(VELK_TEST_ARG, VELK_TEST_ARG));
#undef VELK_TEST_ARG
   }

   // The reflective argument vector: raw object pointers and value pointers.
   std::vector<void*> reflectiveArgs() {
      // A parameter's slot is its field number less 265, so field 267 lands in slot 2; unfilled
      // slots stay null. Value slots point into this object, which must outlive the use of the
      // vector.
      std::vector<void*> a(50, nullptr);
      a[0] = &name;
      a[1] = gantry.ptr();
#define VELK_TEST_RAW(name, Type, field) \
   a[field - 265] = const_cast<void*>(static_cast<const void*>(name.ptr()));
#define VELK_TEST_VALPTR(name, Type, field) a[field - 265] = &name;
      VELK_CLIHELPER_PARAMS(VELK_TEST_RAW, VELK_TEST_VALPTR)
#undef VELK_TEST_RAW
#undef VELK_TEST_VALPTR
      return a;
   }

   // The use count of every handle, in parameter order.
   std::vector<std::uint32_t> useCounts() const {
      // A null handle counts as 0 instead of being left out, so positions do not shift. Plain
      // values have no entry.
      std::vector<std::uint32_t> c;
      c.push_back(gantry ? gantry->useCount() : 0);
#define VELK_TEST_COUNT(name, Type, field) c.push_back(name ? name->useCount() : 0);
#define VELK_TEST_NOCOUNT(name, Type, field)
      VELK_CLIHELPER_PARAMS(VELK_TEST_COUNT, VELK_TEST_NOCOUNT)
#undef VELK_TEST_COUNT
#undef VELK_TEST_NOCOUNT
      return c;
   }
};

// Takes the reference a raw-pointer result carries.
inline Pindle::Ptr<Pindle::Node> adoptRaw(void* raw) {
   // A cast from void* adjusts nothing, so the pointer must have been a Node pointer when it was
   // made untyped.
   return Pindle::Ptr<Pindle::Node>::adopt(static_cast<Pindle::Node*>(raw));
}

}  // namespace velktest
