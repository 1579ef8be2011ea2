/*
 * Answers game commands from standard input, one line of JSON each, with a single driver until the
 * input ends.
 */
#include <iostream>

#include "app/command_line.h"
#include "tools/drive/protocol.h"

int main(int argc, char** argv) {
  drive::Options options;
  CLI::App command("The game without a window: reads one command a line, and answers each with one line of JSON.",
                   "veltran-drive");
  command.add_option("--data-dir", options.dataDir, "Keep saves in this folder instead of a temporary one")
      ->type_name("DIR");
  command.add_option("--scene", options.scene, "Open this scene directly")->type_name("NAME");
  command.add_option("--server", options.server, "Ask this server instead of the bundled stand-in")->type_name("URL");
  command.add_option("--seed", options.seed, "The seed of everything random")->type_name("N");
  command.add_option("--pack", options.extraPacks, "Lay this pack over the game's")->type_name("FILE");
  return app::runCommand(command, argc, argv, [&] {
    // Built inside the callback, because the options are filled in only when the command line is
    // parsed.
    drive::Driver driver(options);
    // std::endl flushes, so a program at the other end of a pipe gets each answer at once.
    for (std::string line; std::getline(std::cin, line);) std::cout << drive::answer(driver, line) << std::endl;
  });
}
