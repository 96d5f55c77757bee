# A year in full books.
include year.steps
