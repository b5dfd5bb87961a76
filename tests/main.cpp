/*
 * Runs every test, unless CheckTestPrefix objects; then it fails at once.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "tests/support/system.h"

int main(int argc, char** argv) {
  if (!quistrel::test::CheckTestPrefix()) {
    return EXIT_FAILURE;
  }
  ::testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
