#include "Ratio.h"

namespace velkbench {

namespace {

// Function-local: benchmarks register from the static initialisers of other files.
std::vector<RatioSpec>& ratioList() {
   static std::vector<RatioSpec> r;
   return r;
}
std::vector<FigureSpec>& figureList() {
   static std::vector<FigureSpec> f;
   return f;
}

}  // namespace

void addRatio(RatioSpec spec) {
   ratioList().push_back(std::move(spec));
}
void addFigure(FigureSpec spec) {
   figureList().push_back(std::move(spec));
}
const std::vector<RatioSpec>& ratios() {
   return ratioList();
}
const std::vector<FigureSpec>& figures() {
   return figureList();
}

}  // namespace velkbench
