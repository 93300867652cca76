# Plain entry points; see README.md.
.PHONY: deps build lint test test-default test-asan fuzz-run bench-build bench demo clean

JOBS ?= $(shell nproc)
# The test builds treat compiler warnings as errors; `make build` leaves the option alone.
CI_CMAKE = -DVELK_WERROR=ON

deps:
	@bash scripts/deps.sh

build: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

# Formatting, the include check and clang-tidy over VelkTunnel/ (scripts/lint.sh),
# from the default preset's compile commands.
lint: deps
	cmake --preset default $(CI_CMAKE)
	JOBS=$(JOBS) bash scripts/lint.sh

test-default: deps
	cmake --preset default $(CI_CMAKE)
	cmake --build --preset default -j $(JOBS)
	ctest --preset default

test-asan: deps
	cmake --preset asan $(CI_CMAKE)
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan

fuzz-run: deps
	VELK_WERROR=ON bash scripts/fuzz.sh

test: lint test-default test-asan bench-build fuzz-run

# Compiles the benchmarks without running them (part of test).
bench-build: deps
	cmake --preset bench $(CI_CMAKE)
	cmake --build --preset bench -j $(JOBS)

# The table shows each side once; the ratio lines that follow are what pass or fail.
bench: bench-build
	./build/bench/bench/velk_bench --benchmark_min_time=0.05

VELK_SHOW = ./build/default/host/velk-show

# Builds, then shows the bundled example labs as the switch's command line would.
demo: build
	$(VELK_SHOW) --list
	$(VELK_SHOW) showTpid
	$(VELK_SHOW) --format json showTpid
	$(VELK_SHOW) --state examples/jericho2-lab.json showTpid
	$(VELK_SHOW) --state examples/jericho2-lab.json --format json showTpid
	$(VELK_SHOW) showLabelSharingIsem showShadow all
	$(VELK_SHOW) --format json showLabelSharingIsem showShadow 1
	$(VELK_SHOW) fapIsKite 1
	$(VELK_SHOW) --state examples/jericho2-lab.json showLabelSharingIsem showShadow all
	$(VELK_SHOW) showLabelSharingLifShadow showSubInterface all
	$(VELK_SHOW) --format json showLabelSharingLifShadow showSubInterface all
	$(VELK_SHOW) --state examples/jericho2-lab.json showLabelSharingLifShadow showPort all
	$(VELK_SHOW) --state examples/jericho2-lab.json showLabelSharingLifShadow showSubInterface 0,1
	$(VELK_SHOW) --state examples/jericho2-lab.json showLabelSharingLifShadow showVlanInterface all
	$(VELK_SHOW) --state examples/jericho2-lab.json --format json showLabelSharingLifShadow showPort all
	$(VELK_SHOW) subIntfMapping 0
	$(VELK_SHOW) --format json subIntfMapping 1
	$(VELK_SHOW) subIntfMapping 2
	$(VELK_SHOW) --state examples/jericho2-lab.json subIntfMapping 0
	$(VELK_SHOW) --state examples/jericho2-lab.json --format json subIntfMapping 2
	$(VELK_SHOW) pwxEncap ''
	$(VELK_SHOW) pwxDecap ''
	$(VELK_SHOW) pwxLocal ''
	$(VELK_SHOW) pwxStatus pw-twotag
	$(VELK_SHOW) --state examples/jericho2-lab.json pwxEncap ''
	$(VELK_SHOW) --state examples/jericho2-lab.json pwxDecap ''
	$(VELK_SHOW) --state examples/jericho2-lab.json pwxLocal ''
	$(VELK_SHOW) --state examples/jericho2-lab.json pwxStatus ''
	$(VELK_SHOW) vrfSelectionTcam
	$(VELK_SHOW) --state examples/jericho2-lab.json vrfSelectionTcam
	$(VELK_SHOW) --state examples/jericho2-lab.json --format json vrfSelectionTcam
	$(VELK_SHOW) --state examples/jericho-lab.json greTunnelTcamEntries
	$(VELK_SHOW) --state examples/jericho-lab.json underlayMroute
	$(VELK_SHOW) --state examples/jericho2-lab.json --format json underlayMroute
	$(VELK_SHOW) --state examples/jericho-lab.json decapGroups
	$(VELK_SHOW) --state examples/jericho2-lab.json decapGroups
	$(VELK_SHOW) --state examples/jericho2-lab.json vrfSelectionInLif
	$(VELK_SHOW) --state examples/jericho2-lab.json --format json vrfSelectionInLif
	$(VELK_SHOW) mvpnDecap
	$(VELK_SHOW) --state examples/jericho2-lab.json --format json mvpnDecap
	$(VELK_SHOW) evpnMplsDecap 0
	$(VELK_SHOW) --format json evpnMplsDecap 1
	$(VELK_SHOW) --state examples/jericho2-lab.json evpnMplsDecap 1
	$(VELK_SHOW) --state examples/jericho2-lab.json --format json evpnMplsDecap 2
	$(VELK_SHOW) vtepToFecTable
	$(VELK_SHOW) --state examples/jericho2-lab.json vsiToVniTable
	$(VELK_SHOW) pvlanStatus
	$(VELK_SHOW) pvlanInterfacesStatus
	$(VELK_SHOW) iveProfileStatus 64
	$(VELK_SHOW) eveProfileStatus 64 2
	$(VELK_SHOW) evpnMplsEncap
	$(VELK_SHOW) --format json evpnMplsEncap
	$(VELK_SHOW) --state examples/jericho2-lab.json evpnMplsEncap
	$(VELK_SHOW) --state examples/jericho2-lab.json --format json evpnMplsEncap
	VELK_TRACE=VelkTunnelCli/7-8 $(VELK_SHOW) debugPrintSemTables
	$(VELK_SHOW) --state examples/jericho2-lab.json showLabelSharingPpmcL2Shadow
	$(VELK_SHOW) --state examples/jericho2-lab.json --format json showLabelSharingPpmcL2Shadow
	$(VELK_SHOW) --state examples/jericho2-lab.json srv6EndpointBrief ::/0 false
	$(VELK_SHOW) --state examples/jericho2-lab.json srv6EndpointDetail ::/0 false
	$(VELK_SHOW) --state examples/jericho2-lab.json --format json srv6EndpointDetail fc00:0:2::/48 true
	$(VELK_SHOW) --state examples/jericho2-lab.json isCounterInformationValid fc00:0:1::/48
	$(VELK_SHOW) --state examples/jericho-lab.json srv6EndpointBrief ::/0 false

clean:
	rm -rf build
