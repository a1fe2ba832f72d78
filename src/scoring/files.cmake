# Files of the scoring subsystem
target_sources(quintaro_core PRIVATE
  scoring/hand_evaluation.h scoring/hand_evaluation.cpp
  scoring/payouts.h scoring/payouts.cpp
  scoring/promotions.h scoring/promotions.cpp
)
target_sources(quintaro_gui PRIVATE
  scoring/promo_panels.h scoring/promo_panels.cpp
  scoring/web_links.h scoring/web_links.cpp
)
