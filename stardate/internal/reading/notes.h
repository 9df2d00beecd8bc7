// Says what a reading assumed or chose, two ways: NoteName and NoteMessage,
// declared with the notes in stardate.h. A name is a short word for a
// program or a page to key on; a message says it in plain words, with the
// facts it names (the two-digit years' windows, the star dates' first
// year) taken from where the readers take them.
//   NoteName(Note::DecimalComma) -> "decimal-comma"
//   NoteMessage(Note::DecimalComma) -> "The comma was read as a decimal point."
// Surprise: a value that is no one note (two bits, or none) has the name
// and the message "".
#ifndef STARDATE_INTERNAL_READING_NOTES_H_
#define STARDATE_INTERNAL_READING_NOTES_H_

#include "stardate/stardate.h"

#endif  // STARDATE_INTERNAL_READING_NOTES_H_
