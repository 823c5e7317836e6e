list(APPEND VEXMOOR_UI_SOURCES
  app/startup.cpp app/startup.h
  app/thaupt.cpp app/thaupt.h app/thaupt.ui
  app/taboutbox.cpp app/taboutbox.h
  app/tdisclaimer.cpp app/tdisclaimer.h
  app/thelp.cpp app/thelp.h
  app/tsplashscr.cpp app/tsplashscr.h)
