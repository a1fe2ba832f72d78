# Files of the update subsystem
target_sources(quintaro_core PRIVATE
  update/update_rules.h update/update_rules.cpp
)
target_sources(quintaro_gui PRIVATE
  update/update_check.h update/update_check.cpp
)
