#pragma once
// The game's run-wide singletons (the stored settings, the save record, the game manager, the
// event reporting) put back at their defaults, as at the start of a process: for runs that play
// the game again and again in one process (the bot, the tests).

namespace content {

void ResetRunState();

}  // namespace content
