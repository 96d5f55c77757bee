# The business register is offered for an IČO that was typed, not each time Tab passes it, and a register that
# cannot be reached says what to do.
open CisIco
key Ctrl+N
type "IČO" 25063677
answer "Načíst adresu z ARESu?" Ne
pass "IČO"
pass "IČO"
serve cAdresaAres nothing
type "IČO" 27082440
answer "Načíst adresu z ARESu?" Ano
expect message "Zkontrolujte připojení k internetu a zkuste to znovu, nebo údaje vyplňte ručně."
expect "IČO" 27082440

# The company's own IČO in its settings is offered each time it is left while the company has no seat.
menu "Nastavení" "Údaje o firmě…"
type "IČO" 25063677
answer "Načíst adresu z ARESu?" Ne
pass "IČO"
answer "Načíst adresu z ARESu?" Ne
press "Storno"
