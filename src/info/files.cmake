# Files of the info subsystem
target_sources(quintaro_core PRIVATE
  info/promotions.h info/promotions.cpp
)
target_sources(quintaro_gui PRIVATE
  info/about.h info/about.cpp
  info/chip_icon.h info/chip_icon.cpp
  info/promo_panels.h info/promo_panels.cpp
  info/quick_start.h info/quick_start.cpp
)
