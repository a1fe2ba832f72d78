# Files of the table subsystem
