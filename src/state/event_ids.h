#pragma once

// Every event of a world has an id, as the event search counts and lists
// them: map event (map, area, number) is map × 1000 + area × 200 + number
// (0..4999), special event slot s is 5000 + s (5000..5003 world events,
// 5010..5019 companions, 5020..5027 world items).

#include "state/special_events.h"
#include "state/world_sizes.h"

inline constexpr int kMapEventIdsPerMap = kStoredEventAreas * kEventsPerArea;
// The first event id of the special events, and the last id of all.
inline constexpr int kFirstSpecialEventId = kMaps * kMapEventIdsPerMap;
inline constexpr int kLastEventId = kFirstSpecialEventId + specialEventSlot(WorldItems, kSpecialEventRows[WorldItems] - 1);

// The map event an id below kFirstSpecialEventId names.
struct MapEventOfId {
    int map;
    int area;
    int number;
};
constexpr MapEventOfId mapEventOfId(int id)
{
    return {id / kMapEventIdsPerMap, (id / kEventsPerArea) % kStoredEventAreas, id % kEventsPerArea};
}
