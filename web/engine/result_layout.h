// This file says where each number of the engine's results lies among the
// doubles it leaves for JavaScript (stardate_fields(),
// stardate_kalup_reading()): it is the one description of them. The engine
// writes by these names; the one JavaScript decoder of them,
// StardateResults, is made from this file by engine_parts.cmake, which the
// page and the package both use.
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

// StarDateOf leaves a star date.
struct StarDate {
  enum : size_t { year, part, value, size };
};

// ParseStarDate leaves a star date read, with the bits of its notes.
struct StarDateReading {
  enum : size_t { year, part, value, notes, size };
};

// CivilTimeOf and Normalized leave a date and time as kalup names it.
struct CivilTime {
  enum : size_t { year, month, day, hour, minute, size };
};

// ToLocalTime leaves the instant of a star date, in milliseconds after
// 1970-01-01 0:00.
struct Instant {
  enum : size_t { milliseconds, size };
};

// DateTimeOf leaves a real time.
struct DateTime {
  enum : size_t { year, month, day, hour, minute, second, millisecond, size };
};

// ParseDateTime leaves a date and time read: the bits of its notes, 1 in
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

// ParseTime leaves a time of day read.
struct TimeReading {
  enum : size_t { hour, minute, second, millisecond, notes, size };
};

// A refusal holds its field's name, where in the text it stopped making
// sense, and its message.
struct Refusal {
  enum : size_t { field, fieldSize, index, message, messageSize, size };
};

// A note holds its name and its plain words.
struct Note {
  enum : size_t { name, nameSize, message, messageSize, size };
};

// FieldName and StatusMessage leave the address of a text whose size the
// call returned.
struct Text {
  enum : size_t { address, size };
};

// stardate_kalup_reading leaves what kalup's reading names: its status,
// the time its sentence names and that time carried.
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
