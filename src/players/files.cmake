# Files of the players subsystem
target_sources(quintaro_core PRIVATE
  players/players_file.h players/players_file.cpp
)
target_sources(quintaro_gui PRIVATE
  players/frm_players.h players/frm_players.cpp
)
