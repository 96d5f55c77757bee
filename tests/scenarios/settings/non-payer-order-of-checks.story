# The OK of "Firma" checks the VAT group first, then the non-payer's tables, then the tax representative. The tables
# that the non-payer's questions would rewrite are rewritten only together with the settings, by the OK that goes
# through: a later check that keeps the dialog open leaves the company a payer with its tables as they were.
given ciscash bezdph=ano lrozpdph=ne
setting lVrkPlatceDph ne
setting lVrkSkupina95 ano
setting lVrkIdentOs ano
setting lVrkPrecBezDPH ano
setting dVrkFuZastNar 1.1.1980
setting cVrkFuZastNaz "Poradci a.s."
open cfg_fir
press OK
expect window "Daňové přiznání"
expect message "Současné zaškrtnutí idetifikované osoby k dani i skupiny se vylučuje!"
untick "Identifikovaná osoba k dani § 96"

press OK
answer "Nastavení skladů neodpovídá neplátci DPH." Ano
answer "Nastavení prodejních pokladen neodpovídá neplátci DPH." Ano
answer "Nastavení číselníku cenových skupin neodpovídá neplátci DPH." Ne
expect window "Daňové přizání"
expect message "Vyplnění fyzické osoby datum narození, číslo osvědčení a právnické osoby název, IČO se vylučuje!"
answer "Přejete si pokračovat v ukládání?" Enter
expect window "Nastavení údajů o firmě"
expect table cisskl bezdph
  ano
expect table ciscash bezdph lrozpdph
  ano ne
expect setting lVrkIdentOs ano
expect setting lVrkPrecBezDPH ano

press OK
answer "Nastavení skladů neodpovídá neplátci DPH." Ano
answer "Nastavení prodejních pokladen neodpovídá neplátci DPH." Ano
answer "Nastavení číselníku cenových skupin neodpovídá neplátci DPH." Ne
expect message "Vyplnění fyzické osoby datum narození"
answer "Přejete si pokračovat v ukládání?" Ano
expect setting lVrkIdentOs ne
expect setting lVrkPrecBezDPH ne
expect setting nVrkTiskDodl 2
expect table cisskl bezdph
  ne
expect table ciscash bezdph lrozpdph
  ne ne
