/*
 * Checks the text form of value types: a builder writes the type name and named attributes in
 * order, and a parser reads them back from a character range that it consumes as it goes. A sample
 * type with seven attributes serves for the round trip and for malformed input. Errors carry the
 * name of the attribute being read, and converting a whole text also demands that nothing is left
 * over.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Pindle/Exceptions.h"
#include "Vorn/ValueText.h"
#include "Zonet/IntfId.h"
#include "Zonet/Ip6Prefix.h"
#include "Zonet/MplsLabel.h"

namespace {

// A value type written the way generated code writes one.
struct Sample {
   // This is 1048576, the decimal form in which the default appears in the text.
   std::uint32_t label = 0x100000;
   std::string intfShortName;
   bool bos = false;
   Zonet::IntfId intf;
   Zonet::MplsLabel esi;
   Zonet::Ip6Prefix sid;
   std::int32_t delta = 0;

   bool operator==(const Sample&) const = default;

   std::string stringValue() const {
      return Vorn::ValueTextBuilder("Test::Sample")
          .attr("label", label)
          .attr("intfShortName", intfShortName)
          .attr("bos", bos)
          .attr("intf", intf)
          .attr("esi", esi)
          .attr("sid", sid)
          .attr("delta", delta)
          .str();
   }
   // The attributes must be read in the order stringValue() writes them, since a different order
   // is an error. The range is taken by reference so that the caller can see what remains after
   // the value.
   static Sample fromCharRange(Vorn::CharRange& r) {
      Vorn::ValueTextParser p(r, "Test::Sample");
      Sample s;
      s.label = p.attr<std::uint32_t>("label");
      s.intfShortName = p.attr<std::string>("intfShortName");
      s.bos = p.attr<bool>("bos");
      s.intf = p.attr<Zonet::IntfId>("intf");
      s.esi = p.attr<Zonet::MplsLabel>("esi");
      s.sid = p.attr<Zonet::Ip6Prefix>("sid");
      s.delta = p.attr<std::int32_t>("delta");
      // Closes the value; a text that lacks its final parenthesis is rejected.
      p.finish();
      return s;
   }
};

Sample sample() {
   Sample s;
   s.label = 16;
   // Holds quotes, a comma, a closing parenthesis and a backslash, characters that could end the
   // string or the attribute early if they were not escaped or quoted.
   s.intfShortName = "Po1 \"a,b)\" \\";
   s.bos = true;
   s.intf = Zonet::IntfId("Ethernet1/2.100");
   s.esi = Zonet::MplsLabel(3);
   s.sid = *Zonet::Ip6Prefix::parse("fc00:0:1::/48");
   s.delta = -5;
   return s;
}

TEST(VornValueText, WritesAttributesByNameInOrder) {
   EXPECT_EQ(sample().stringValue(),
             "Test::Sample(label=16, intfShortName=\"Po1 \\\"a,b)\\\" \\\\\", bos=true, "
             "intf=Ethernet1/2.100, esi=3, sid=fc00:0:1::/48, delta=-5)");
   EXPECT_EQ(Sample().stringValue(),
             "Test::Sample(label=1048576, intfShortName=\"\", bos=false, intf=, esi=1048576, "
             "sid=::/0, delta=0)");
}

TEST(VornValueText, ReadsBackWhatItWrites) {
   // The default sample matters as well: its empty string and empty interface name must survive
   // the round trip.
   for (const Sample& s : {sample(), Sample()}) {
      SCOPED_TRACE(s.stringValue());
      EXPECT_EQ(Vorn::strepToValue<Sample>(s.stringValue()), s);
   }
}

TEST(VornValueText, WholeTextMustBeConsumed) {
   std::string text = sample().stringValue();
   EXPECT_THROW(Vorn::strepToValue<Sample>(text + " "), Vorn::TextParseError);
   EXPECT_THROW(Vorn::strepToValue<Sample>(text + ")"), Vorn::TextParseError);
   // Dropping the last character removes the closing parenthesis.
   EXPECT_THROW(Vorn::strepToValue<Sample>(text.substr(0, text.size() - 1)), Vorn::TextParseError);
   // Reading from a range without the whole-text check leaves the rest.
   std::string longer = text + "tail";
   Vorn::CharRange r(longer);
   EXPECT_EQ(Sample::fromCharRange(r), sample());
   EXPECT_EQ(r.rest(), "tail");
   EXPECT_THROW(Vorn::CharRangeCheckAllDataConsumed(r), Vorn::TextParseError);
}

struct BadCase {
   const char* what;
   std::string text;
};

TEST(VornValueText, MalformedTextIsAnErrorOfItsAttribute) {
   std::string good = sample().stringValue();
   // Swaps the first occurrence of a piece in a copy of the good text, so each case has a single
   // fault. The piece must be present: otherwise find() gives npos and replace() throws
   // std::out_of_range.
   auto with = [&](const std::string& from, const std::string& to) {
      std::string t = good;
      t.replace(t.find(from), from.size(), to);
      return t;
   };
   // The limits are crossed by the smallest step where there is one: 4294967296 is one more than a
   // 32-bit unsigned number can hold, and 129 is one more than the longest IPv6 prefix. Removing
   // the label makes the parser meet intfShortName where it expects label.
   const BadCase cases[] = {
       {"type name", with("Test::Sample(", "Test::Other(")},
       {"attribute name", with("bos=", "bas=")},
       {"attribute order", with("label=16, ", "")},
       {"number", with("label=16", "label=1x6")},
       {"negative unsigned", with("label=16", "label=-16")},
       {"number too big", with("label=16", "label=4294967296")},
       {"bool", with("bos=true", "bos=yes")},
       {"unterminated string", "Test::Sample(label=1, intfShortName=\"abc"},
       {"interface", with("Ethernet1/2.100", "Ethernet1/2.0")},
       {"prefix", with("/48", "/129")},
   };
   for (const auto& c : cases) {
      EXPECT_THROW(Vorn::strepToValue<Sample>(c.text), Vorn::TextParseError) << c.what;
   }
   try {
      Vorn::strepToValue<Sample>(with("bos=true", "bos=maybe"));
      ADD_FAILURE();
   } catch (const Vorn::TextParseError& e) {
      // Searching backwards from position 0 can match only at the start, so this tests for a
      // prefix.
      EXPECT_EQ(std::string(e.what()).rfind("attribute bos: ", 0), 0u) << e.what();
   }
}

// An attribute whose own parser raises a range error.
struct Ranged {
   std::uint32_t v = 0;
   std::string stringValue() const { return std::to_string(v); }
   static std::optional<Ranged> parse(std::string_view text) {
      // Only this text raises the error; other text gives a default value.
      if (text == "big") throw Pindle::RangeException("Test::Ranged", "v", "0", "9");
      return Ranged{};
   }
};

TEST(VornValueText, RangeErrorsNameTheAttribute) {
   Vorn::CharRange r("Test::Holder(flavors=big)");
   Vorn::ValueTextParser p(r, "Test::Holder");
   try {
      // The range error keeps its own type on the way out and gains the attribute name in front,
      // so callers can still tell it from a TextParseError.
      p.attr<Ranged>("flavors");
      ADD_FAILURE();
   } catch (const Pindle::RangeException& e) {
      EXPECT_STREQ(e.what(), "attribute flavors: Test::Ranged::v < 0 or > 9 not allowed");
   }
}

TEST(VornValueTextDeathTest, CollectionHoldersHaveNoTextForm) {
   GTEST_FLAG_SET(death_test_style, "threadsafe");
   EXPECT_DEATH(Vorn::noStringConstructorHasCollection("VxlanUnderlayMrouteEntries"),
                "No String constructor for VxlanUnderlayMrouteEntries - has collection\n"
                "  at: platform/Vorn/ValueText\\.cpp:[0-9]+\n");
}

}  // namespace
