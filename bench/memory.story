# The memory of the large company with its main windows open: the invoices, the advance invoices, the partners, the
# journal, the bank statements and the results of a customer matching run. It is a program of its own, so that what
# made the companies does not count.
bench company large large.steps
open Poh1
open Zav3
open Poh3
open Cisico
open Uct2
open Banka
open Sal_odb
measure memory_mb
