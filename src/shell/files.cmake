# Files of the shell subsystem
target_sources(quintaro_core PRIVATE
  shell/money.h shell/money.cpp
  shell/folders.h shell/folders.cpp
  shell/profile.h shell/profile.cpp
)
target_sources(quintaro_gui PRIVATE
  shell/app_context.h shell/app_context.cpp
  shell/effects.h shell/effects.cpp shell/motions.cpp
  shell/geometry.h
  shell/help_window.h shell/help_window.cpp
  shell/messages.h shell/messages.cpp
  shell/shell_services.h shell/shell_services.cpp
  shell/single_instance.h shell/single_instance.cpp
  shell/settings.h shell/settings.cpp
  shell/sound.h shell/sound.cpp
  shell/startup.h shell/startup.cpp
  shell/timing.h shell/timing.cpp
  shell/widgets.h shell/widgets.cpp
)
