# Turns a manual page into plain text with CR LF line ends, for the Windows
# zip: cmake -DPAGE=temvo.1 -DTEXT=temvo.txt -P man_to_text.cmake
find_program(GROFF groff REQUIRED)
execute_process(
  COMMAND ${GROFF} -t -man -Tascii -P-cbou -rLL=78n ${PAGE}
  OUTPUT_VARIABLE text COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${TEXT} "${text}")
