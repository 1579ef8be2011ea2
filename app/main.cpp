/*
 * Builds the component table and returns play's result as the exit status.
 */
#include "app/components.h"
#include "app/play.h"

int main(int argc, char** argv) { return app::play(argc, argv, app::components()); }
