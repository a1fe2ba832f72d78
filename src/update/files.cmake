# Files of the update subsystem
