# The group box follows only the user's own change of the payer box: a non-payer outside a group opens with the group
# box open, and the business register's answer leaves it as it is.
setting lVrkPlatceDph ne
setting lVrkSkupina95 ne
open cfg_fir
expect "Plátce DPH" ne
expect enabled "Skupina § 95"
screenshot settings-non-payer-group-open
tick "Plátce DPH"
expect enabled "Skupina § 95"
tick "Skupina § 95"
untick "Plátce DPH"
expect "Skupina § 95" ne
expect disabled "Skupina § 95"
tick "Plátce DPH"
expect enabled "Skupina § 95"
tick "Skupina § 95"

# The register says that the company pays no VAT: the payer box is unticked, the group box stays ticked and open.
serve cAdresaAres text "{'ico':'25063677','obchodniJmeno':'Žlutý kůň s.r.o.','seznamRegistraci':{'stavZdrojeDph':'NEEXISTUJICI'},'sidlo':{'kodStatu':'CZ','nazevObce':'Mělník','psc':27601}}"
type "IČO" 25063677
answer "Načíst adresu z ARESu?" Ano
expect "Název" "Žlutý kůň s.r.o."
expect "Plátce DPH" ne
expect "Skupina § 95" ano
expect enabled "Skupina § 95"
press Storno
expect setting lVrkPlatceDph ne
expect setting lVrkSkupina95 ne
