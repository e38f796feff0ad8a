// How long this program has spent inside GL calls.
#pragma once

namespace ff::bench {

double MillisecondsInGl();

}  // namespace ff::bench
