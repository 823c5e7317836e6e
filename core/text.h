#pragma once
// Marks a text that a player reads for the translation tools (lupdate takes it for
// QT_TRANSLATE_NOOP). The core itself only ever makes English; the windows translate a marked text
// where they show it, in the given context.
#define VEXMOOR_TRANSLATE_NOOP(context, text) text
