#pragma once
// The InLIF shadow command's walks and views: text (the Jericho table, the
// Jericho2 legend and per-core blocks) and JSON (one document).

#include <vector>

#include "Hardware/VelkTunnel/TcamSharingRequest.h"
#include "Pindle/String.h"
#include "TolmAccel/Fapmask.h"
#include "VelkTcam/InLifData.h"
#include "VelkTunnel/Cli/CommandVariant.h"
#include "VelkTunnel/Cli/InLifFeatureRequests.h"
#include "VelkTunnel/Cli/InLifParser.h"
#include "VelkTunnel/label_sharing/InLifEntries.h"
#include "VelkTunnel/label_sharing/LabelSharingRequests.h"
#include "porlet/Printer.h"

namespace Hardware::VelkTunnel {

class CliHelper;

void showLabelSharingLifShadowText(
    const CliHelper& cliHelper, LabelSharing::LifShadowCommandVariant variant,
    const LabelSharing::RequestsByFap& requests,
    const LabelSharing::InLifFeatureRequestPerTcamId::PtrConst& features, porlet::Printer& printer,
    TolmAccel::Fapmask faps);
void showLabelSharingLifShadowJson(
    const CliHelper& cliHelper, LabelSharing::LifShadowCommandVariant variant,
    const LabelSharing::RequestsByFap& requests,
    const LabelSharing::InLifFeatureRequestPerTcamId::PtrConst& features, porlet::Printer& printer,
    TolmAccel::Fapmask faps);

void showLabelSharingLifShadowTextJericho(const CliHelper& cliHelper, porlet::Printer& printer,
                                          Velk::FapId fapId, const Pindle::String& fapName,
                                          const std::vector<TcamSharingRequest>& requests);

// One Jericho2 core's view of each variant.
using LifShadowCoreView = void (*)(const CliHelper&, porlet::Printer&, Velk::FapId,
                                   const Pindle::String&, Velk::LocalCoreId,
                                   const LabelSharing::InLifFeatureRequestIntfSet::PtrConst&,
                                   VelkTcam::InLifData&);
void showLabelSharingLifPortShadowTextJericho2(
    const CliHelper& cliHelper, porlet::Printer& printer, Velk::FapId fapId,
    const Pindle::String& fapName, Velk::LocalCoreId core,
    const LabelSharing::InLifFeatureRequestIntfSet::PtrConst& intfs, VelkTcam::InLifData& data);
void showLabelSharingLifSubIntfShadowTextJericho2(
    const CliHelper& cliHelper, porlet::Printer& printer, Velk::FapId fapId,
    const Pindle::String& fapName, Velk::LocalCoreId core,
    const LabelSharing::InLifFeatureRequestIntfSet::PtrConst& intfs, VelkTcam::InLifData& data);
void showLabelSharingLifSviShadowTextJericho2(
    const CliHelper& cliHelper, porlet::Printer& printer, Velk::FapId fapId,
    const Pindle::String& fapName, Velk::LocalCoreId core,
    const LabelSharing::InLifFeatureRequestIntfSet::PtrConst& intfs, VelkTcam::InLifData& data);
void showLabelSharingLifShadowTextLegendJericho2(porlet::Printer& printer,
                                                 LabelSharing::LifShadowCommandVariant variant);
void showLabelSharingLifShadowTextInLifData(porlet::Printer& printer,
                                            const VelkTcam::InLifData& data);

}  // namespace Hardware::VelkTunnel

namespace Hardware::VelkTunnel::LabelSharing {

// A Jericho row: request, tags, VLAN domain, LIF and its entry cells.
void showInLifEntryText(porlet::Printer& printer, const InLifEntry& entry,
                        const InLifParser& parser);

// One feature row of the Jericho2 label table.
struct FeatureLabel {
   std::uint8_t type;
   const char* label;
};
// The 37 features the Jericho2 views show, in the order they show them.
extern const FeatureLabel featureLabels[37];

}  // namespace Hardware::VelkTunnel::LabelSharing
