target_sources(vexmoor_core PRIVATE
  multiplayer/protocol.cpp multiplayer/protocol.h
  multiplayer/duelboard.cpp multiplayer/duelboard.h
  multiplayer/duelsession.cpp multiplayer/duelsession.h)
target_sources(vexmoor_net PRIVATE
  multiplayer/transporterror.cpp multiplayer/transporterror.h
  multiplayer/tsimpletcpserver.cpp multiplayer/tsimpletcpserver.h
  multiplayer/tsimpletcpclient.cpp multiplayer/tsimpletcpclient.h)
target_sources(vexmoor_ui PRIVATE
  multiplayer/duelpages.cpp multiplayer/duelpages.h multiplayer/duelpages.ui
  multiplayer/duelwindow.cpp multiplayer/duelwindow.h
  multiplayer/tvexmoor_host.cpp multiplayer/tvexmoor_host.h multiplayer/tvexmoor_host.ui
  multiplayer/tvexmoor_client.cpp multiplayer/tvexmoor_client.h multiplayer/tvexmoor_client.ui)
