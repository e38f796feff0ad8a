// Rewarded videos, the two buffs and the store review.
#pragma once

namespace ff::server {

class Request;

// The advert service has reported a video as watched. Anyone can make that report, so it pays only for a video that
// the player was allowed to start, and only once.
void PayForAdvert(Request& request);

}  // namespace ff::server
