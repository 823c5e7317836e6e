target_sources(vexmoor_ui PRIVATE
  app/shell.cpp app/shell.h
  app/thaupt.cpp app/thaupt.h app/thaupt.ui
  app/infotext.cpp app/infotext.h
  app/taboutbox.cpp app/taboutbox.h app/taboutbox.ui
  app/tdisclaimer.cpp app/tdisclaimer.h app/tdisclaimer.ui
  app/thelp.cpp app/thelp.h app/thelp.ui
  app/tsplashscr.cpp app/tsplashscr.h app/tsplashscr.ui)
