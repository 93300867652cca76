#pragma once
// Construction parameters 3 to 50 of the command entity, in parameter order:
// H(name, handle type, field id) for a counted handle, V(name, type, field id)
// for a value. The constructor, both creators, the reflective creator and the
// attribute storage are all generated from this one list, so the order cannot drift.

#define VELK_CLIHELPER_PARAMS(H, V)                                                           \
   H(subIntfConfigDir, ::Interface::SubIntfConfigDir::PtrConst, 267)                          \
   H(subIntfStatusDir, ::Interface::SubIntfStatusDir::PtrConst, 268)                          \
   H(vlanDomainStatus, ::Hardware::Velk::VlanDomainStatus::PtrConst, 269)                     \
   H(bridgingConfig, ::Bridging::Config::PtrConst, 270)                                       \
   H(lagConfig, ::Lag::Config::PtrConst, 271)                                                 \
   H(velkSystemStatus, ::Hardware::Velk::Status::PtrConst, 272)                               \
   H(mdbStatus, ::Hardware::Velk::MdbStatus::PtrConst, 273)                                   \
   H(ethLagIntfStatusDir, ::Interface::EthLagIntfStatusDir::PtrConst, 274)                    \
   H(vxlanControllerConfig, ::VxlanController::Config::Ptr, 275)                              \
   H(vlanToVniMapConfig, ::Hardware::Velk::VlanToVniMapConfig::Ptr, 276)                      \
   H(pweStatus, ::Pseudowire::Status::PtrConst, 277)                                          \
   H(pwePortConnector, ::Hardware::Velk::PwePortConnectors::Ptr, 278)                         \
   H(pweLfib, ::Mpls::LfibStatus::PtrConst, 279)                                              \
   H(pwxDecapInfoTable, ::Oxa::PwxDecapInfoTable::Ptr, 280)                                   \
   H(intfEncapServiceIntf, ::Omba::IntfEncapServiceIntfColl::PtrConst, 281)                   \
   H(serviceIntfFwdInfo, ::Omba::ServiceIntfFwdInfoColl::PtrConst, 282)                       \
   H(pwxAcStatusColl, ::Hardware::VelkTunnel::PwxAcStatusColl::PtrConst, 283)                 \
   H(pwxAcDestCliInfoColl, ::Hardware::VelkTunnel::PwxAcDestCliInfoColl::PtrConst, 284)       \
   H(vrfToRifIndexMapConfig, ::Hardware::Velk::VrfToRifIndexMapConfig::PtrConst, 285)         \
   H(unmatchedSubIntfDefaultLifConfig, ::Hardware::Velk::DefaultPortLifConfig::PtrConst, 286) \
   H(evpnStatus, ::Evpn::EvpnStatus::PtrConst, 287)                                           \
   H(routingHwRouteStatus, ::Routing::Hardware::RouteStatus::PtrConst, 288)                   \
   H(subIntfOutLifStatus, ::Hardware::Velk::SubIntfOutLifStatus::Ptr, 289)                    \
   H(tcamGrantStatus, ::VelkTcam::GrantStatus::PtrConst, 290)                                 \
   H(tcamSharingConfig, ::Hardware::VelkTunnel::TcamSharingConfig::PtrConst, 291)             \
   H(tcamSharingConfigKite, ::Hardware::VelkTunnel::TcamSharingConfig::PtrConst, 292)         \
   H(tcamSharingConfigInLif, ::Hardware::VelkTunnel::TcamSharingConfig::PtrConst, 293)        \
   H(inLifFeatureRequestInputDir, ::Vorn::Dir::PtrConst, 294)                                 \
   H(pmfInfo, ::Vorn::Dir::Ptr, 295)                                                          \
   H(intfVlanIdTable, ::IntfVlanId::Table::PtrConst, 296)                                     \
   H(defaultPortLifMapping, ::Hardware::VelkTunnel::DefaultPortLifMapping::PtrConst, 297)     \
   H(privateVlanStatus, ::Hardware::Velk::PvlanIntfStatus::PtrConst, 298)                     \
   H(vtiStatusDir, ::Vxlan::VtiStatusDir::PtrConst, 299)                                      \
   H(vxlanVidToFidMap, ::Hardware::Velk::VidToFidMap::PtrConst, 300)                          \
   H(fidClassToFidStatus, ::Hardware::Velk::FidClassToFidDir::Ptr, 301)                       \
   V(outputFileDescriptor, int, 302)                                                          \
   H(l3EsemConfig, ::Hardware::Velk::EsemConfig::PtrConst, 303)                               \
   V(inLifParser, ::Hardware::VelkTunnel::LabelSharing::InLifParser, 304)                     \
   H(globalTpidProfileConfig, ::Hardware::Velk::GlobalTpidProfileConfig::PtrConst, 305)       \
   H(ivectTable, ::Hardware::VelkTunnel::IvectEntries::PtrConst, 306)                         \
   H(ivecTable, ::Hardware::VelkTunnel::IvecEntries::PtrConst, 307)                           \
   H(ivecMapping, ::Hardware::VelkTunnel::IvecMapping::PtrConst, 308)                         \
   H(evecMapping, ::Hardware::VelkTunnel::EvecMapping::PtrConst, 309)                         \
   H(evecStatus, ::Hardware::VelkTunnel::EvecStatus::PtrConst, 310)                           \
   H(srv6EndpointConfig, ::Krell::Oxa::OxaPdSrv6EndpointConfig::PtrConst, 311)                \
   H(sidToSoidMapConfig, ::Hardware::Velk::Srv6EndpointCountersHwKeyMapTable::Ptr, 312)       \
   H(counterEngineStatus, ::Hardware::Velk::CounterEngineStatus::PtrConst, 313)               \
   H(srv6CountersTable, ::Srv6::EndpointCountersTable::PtrConst, 314)
