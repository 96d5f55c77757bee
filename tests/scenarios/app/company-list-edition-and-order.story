# The list of companies tells companies of one name apart: each line shows the edition of its books beside its
# folder, and the lines stay in the order in which the companies came onto the list, so that a company renamed by a
# take-over keeps its place.
other company Zeta
other company Alfa
restart
start
expect list "Firma" "Evidence"
  Zeta "účetnictví"
  Alfa "účetnictví"
screenshot company-list-editions
press "Konec"
