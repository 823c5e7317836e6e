target_sources(vexmoor_core PRIVATE
  game/bombing.cpp game/bombing.h
  game/gamestate.cpp game/gamestate.h
  game/randomsource.h
  game/rounding.cpp game/rounding.h
  game/statrecord.cpp game/statrecord.h)
