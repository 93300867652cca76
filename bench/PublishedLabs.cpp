/*
 * Keeps one lab per spec name, built on first request; specs that differ must therefore carry
 * different names.
 */
#include "PublishedLabs.h"

#include <map>
#include <memory>
#include <string>

namespace velkbench {

const velklab::PublishedLab& publishedLab(const velklab::LabSpec& spec) {
   static std::map<std::string, std::unique_ptr<velklab::PublishedLab>> labs;
   auto& lab = labs[spec.name];
   if (!lab) lab = std::make_unique<velklab::PublishedLab>(spec);
   return *lab;
}

}  // namespace velkbench
