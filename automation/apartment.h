#pragma once

namespace quistrel {

// Keeps the calling thread in a single-threaded COM apartment, in which a call to a server that
// is starting or busy waits until the server takes it. Release every reference before it ends.
class Apartment {
 public:
  Apartment();
  Apartment(const Apartment&) = delete;
  Apartment& operator=(const Apartment&) = delete;
  ~Apartment();
};

}  // namespace quistrel
