# Files of the program layer: start-up and the opening of windows
target_sources(quintaro_gui PRIVATE
  app/startup.h app/startup.cpp
)
