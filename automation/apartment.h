#pragma once

namespace quistrel {

// Keeps the calling thread in a single-threaded COM apartment, in which a call to a server that
// is starting or busy is retried for a minute, and then fails. A call that the server has taken
// waits for its answer without limit. Release every reference before the apartment ends.
class Apartment {
 public:
  Apartment();
  Apartment(const Apartment&) = delete;
  Apartment& operator=(const Apartment&) = delete;
  ~Apartment();
};

}  // namespace quistrel
