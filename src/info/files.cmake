# Files of the info subsystem
