#pragma once
// The labs the benchmarks read, each published once per run and removed at exit.

#include "LabSpec.h"
#include "PublishedLab.h"

namespace velkbench {

const velklab::PublishedLab& publishedLab(const velklab::LabSpec& spec);

}  // namespace velkbench
