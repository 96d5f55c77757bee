# A first day in tax records: the invoice is paid part in cash and the rest by the bank, both payments are in the
# cash journal under the columns of the invoice's sales and VAT, and the invoice is realised in the expected entries.
company tax-records
include day.steps

# Each payment is split between the sales and their VAT in the cash journal.
menu "Účetnictví" "Peněžní deník"
expect list "Druh" "Č.dokladu" "Zdroj" "Částka Kč"
  PFV P2600001 "Pokladní deník" "2 000,00"
  BFV 001      "Bankovní výpisy" "11 224,14"
expect table uct8r sloupec kcs
  2.02. 1664.18
  4.01.  335.82
  2.02. 9339.52
  4.01. 1884.62
press "Součty"
expect totals "Příjmy − výdaje" "13 224,14"
press "OK"

# Tax records keep no accounts: the invoice stands in the journal of expected entries, fully realised.
menu "Účetnictví" "Deník očekávaných zápisů"
expect list "Druh" "Č.dokladu" "Zdroj" "Částka Kč" "Realizováno"
  FV 26100001 "Vydané faktury" "13 224,14" "13 224,14"
