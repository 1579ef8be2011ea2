/*
 * Starts the app with the probe components and the test pack.
 */
#include "app/play.h"
#include "platform/system/folders.h"
#include "tests/support/probe.h"

int main(int argc, char** argv) {
  return app::play(argc, argv, support::probeComponents(), {platform::executableFolder() + "/test.pack"});
}
