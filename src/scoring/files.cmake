# Files of the scoring subsystem
