target_sources(vexmoor_core PRIVATE
  session/session.cpp session/session.h)
