# Files of the players subsystem
target_sources(quintaro_core PRIVATE
  players/crypt_text.h players/crypt_text.cpp
  players/players_file.h players/players_file.cpp
  players/player_names.h players/player_names.cpp
  players/roster_order.h players/roster_order.cpp
)
target_sources(quintaro_gui PRIVATE
  players/frm_players.h players/frm_players.cpp players/frm_players_commands.cpp
  players/frm_add_player.h players/frm_add_player.cpp
  players/roster_list.h players/roster_list.cpp
)
