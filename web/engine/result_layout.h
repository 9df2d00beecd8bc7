// Where each number of the engine's results lies among the doubles it
// leaves for JavaScript (stardate_fields(), stardate_kalup_reading()): the
// one description of them. The engine writes by these names; the one
// JavaScript decoder of them, StardateResults, is made from this file by
// engine_parts.cmake, which the page and the package both use.
//
// Each layout is a struct holding one unnamed enum, its fields in order
// from 0 and then `size`, how many doubles it takes. Two forms say more:
// `name, nameSize` is a text, its address and its size in bytes; `name,
// next = name + Other::size` holds the layout Other at `name`. The file
// holds nothing else but comments, which engine_parts.cmake skips.
#ifndef WEB_ENGINE_RESULT_LAYOUT_H_
#define WEB_ENGINE_RESULT_LAYOUT_H_

#include <cstddef>

namespace stardate::layout {

// A star date (StarDateOf).
struct StarDate {
  enum : size_t { year, part, value, size };
};

// A star date read (ParseStarDate), with the bits of its notes.
struct StarDateReading {
  enum : size_t { year, part, value, notes, size };
};

// A date and time as kalup names it (CivilTimeOf, Normalized).
struct CivilTime {
  enum : size_t { year, month, day, hour, minute, size };
};

// The instant of a star date, in milliseconds after 1970-01-01 0:00.
struct Instant {
  enum : size_t { milliseconds, size };
};

// A real time (DateTimeOf).
struct DateTime {
  enum : size_t { year, month, day, hour, minute, second, millisecond, size };
};

// A date and time read (ParseDateTime): the bits of its notes, 1 in
// `ambiguous` when `other` is another reading (0 when it is the same).
struct DateTimeReading {
  enum : size_t {
    year,
    month,
    day,
    hour,
    minute,
    second,
    millisecond,
    notes,
    ambiguous,
    other,
    size = other + DateTime::size
  };
};

// A time of day read (ParseTime).
struct TimeReading {
  enum : size_t { hour, minute, second, millisecond, notes, size };
};

// A refusal: its field's name, where in the text it stopped making sense,
// and its message.
struct Refusal {
  enum : size_t { field, fieldSize, index, message, messageSize, size };
};

// A note: its name and its plain words.
struct Note {
  enum : size_t { name, nameSize, message, messageSize, size };
};

// A text whose size the call returned (FieldName, StatusMessage).
struct Text {
  enum : size_t { address, size };
};

// What kalup's reading names (stardate_kalup_reading): its status, the
// time its sentence names and that time carried.
struct KalupReading {
  enum : size_t {
    status,
    named,
    carried = named + CivilTime::size,
    size = carried + CivilTime::size
  };
};

}  // namespace stardate::layout

#endif  // WEB_ENGINE_RESULT_LAYOUT_H_
