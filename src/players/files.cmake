# Files of the players subsystem
