# Lists the parts of the page's own script, in the order assemble.cmake puts
# them into its one closure: each of one concern and of nothing but
# declarations, and last stardate_page.js, which starts the engine and wires
# them.
set(stardate_page_parts page_shell.js page_words.js page_link.js page_history.js page_form.js
    page_star_date.js page_now.js page_typing.js stardate_page.js)
