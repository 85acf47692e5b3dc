// What the gameplay scene sets for the city: its lanes and where they join the traffic loop, the pedestrian
// routes of its blocks, and the districts the travel canvas and the tour go to.
#include "tests/support/SceneWiring.h"

#include <string>
#include <vector>

namespace {

const std::vector<std::string> kLaneFields{"waypoints", "exits"};
const std::vector<std::string> kWalkFields{"waypoints"};

const testing_support::SceneWiring kCityWiring{
    "the city",
    {
        {"GamePlay", "TrafficLanes/TrafficOuterLane", "TrafficLane", kLaneFields},
        {"GamePlay", "City/CityLanes/DowntownLane", "TrafficLane", kLaneFields},
        {"GamePlay", "City/CityLanes/DowntownCrossLane", "TrafficLane", kLaneFields},
        {"GamePlay", "City/CityLanes/EastLane", "TrafficLane", kLaneFields},
        {"GamePlay", "City/CityLanes/AirportLane", "TrafficLane", kLaneFields},
        {"GamePlay", "City/Downtown/DowntownNorthWest/DowntownNorthWestWalk", "WaypointArea", kWalkFields},
        {"GamePlay", "City/Downtown/DowntownSouthEast/DowntownSouthEastWalk", "WaypointArea", kWalkFields},
        {"GamePlay", "City/HomeDistrict/HomeWestRow/HomeWestRowWalk", "WaypointArea", kWalkFields},
        {"GamePlay", "City/Downtown/DowntownNorthWest/DowntownNorthWestBuilding0", "BoxCollider", {}},
        {"GamePlay", "City/Downtown/DowntownNorthWest/DowntownNorthWestBuilding0/WallRunFacade", "BoxCollider", {}},
        {"GamePlay", "City/HomeDistrict/Home", "BoxCollider", {}},
        {"GamePlay", "City/Airport/Runway", "MeshRenderer", {"sharedMaterials"}},
        {"GamePlay", "City/Airport/AirportTerminal", "BoxCollider", {}},
        {"GamePlay", "City/OffRoad/OffRoadDirt", "MeshRenderer", {"sharedMaterials"}},
    }};

}  // namespace
