# The data pack import's benchmark: a pack of 1 000 invoices of two rows into a company of 1 000 partners against one
# of 10 000 into a company of 100 000, in one program on two workstations, measured in turns and compared per invoice;
# the first pair of rounds only warms up. Each company imports from a watched folder of its own and archives beside it.
bench company small datapack-small.steps
bench per datapack_import 1000 invoices
setting cVrkPoh1Imp "$TMP/small"
setting cVrkPoh1ImpZ "$TMP/small-archive"
workstation 2
bench company large datapack-large.steps
bench per datapack_import 10000 invoices
setting cVrkPoh1Imp "$TMP/large"
setting cVrkPoh1ImpZ "$TMP/large-archive"
include datapack-pairs.steps
