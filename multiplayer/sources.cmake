list(APPEND VEXMOOR_UI_SOURCES
  multiplayer/tvexmoor_host.cpp multiplayer/tvexmoor_host.h
  multiplayer/tvexmoor_client.cpp multiplayer/tvexmoor_client.h)
